#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Camera.h"
#include "puzzle/BG_Changer.h"
#include "puzzle/StageCamera.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

namespace {

// Far behind every level: two halves of a wall that share one random picture per visit.
void buildBackdrop(const PuzzleContext& scene) {
    const PuzzleContent::Stage& stage = scene.content.stage;
    GameObject& backdrop = scene.runtime.createObject("Backdrop");
    BG_Changer& changer = backdrop.addComponent<BG_Changer>();
    for (int side = 0; side < 2; ++side) {
        GameObject& half = scene.runtime.createObject(side == 0 ? "WallLeft" : "WallRight", &backdrop);
        half.transform().setPosition(side == 0 ? stage.backdropLeft : stage.backdropRight);
        half.transform().setEulerAngles(stage.backdropAngles);
        half.transform().setLocalScale(stage.backdropScale);
        (side == 0 ? changer.BG1 : changer.BG2) =
            Ref<MeshRenderer>(half.addComponent<MeshRenderer>(MeshShape::Plane, stage.backdropColour));
    }
    changer.BG = scene.series().backdrops;
}

}  // namespace

GameObject& buildStage(const PuzzleContext& scene) {
    const PuzzleContent::Stage& stage = scene.content.stage;
    GameObject& camera = scene.runtime.createObject("Main Camera");
    camera.setTag(Camera::kMainTag);
    camera.addComponent<Camera>().orthographic = true;
    StageCamera& framing = camera.addComponent<StageCamera>();
    framing.pitch = stage.pitch;
    framing.distance = stage.distance;
    framing.topMargin = stage.topMargin;
    framing.bottomMargin = stage.bottomMargin;
    framing.sideMargin = stage.sideMargin;

    GameObject& sun = scene.runtime.createObject("Directional Light");
    sun.transform().setEulerAngles(stage.lightAngles);
    sun.addComponent<Light>();

    buildBackdrop(scene);
    return camera;
}

}  // namespace cardgame
