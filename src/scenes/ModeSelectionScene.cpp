/*
 * Builds a screen with three choices and a hidden loading bar. The ModeSelection component is made
 * before the buttons because each button is bound to it and names, as text, the operation that a
 * press runs. The last lines then hand the component both panels and the bar's fill image. Nothing
 * is loaded while the screen is being built; a press only calls into the component.
 */
#include "scenes/ModeSelectionScene.h"

#include "platform/scene/Camera.h"
#include "puzzle/ModeSelection.h"
#include "puzzle/PuzzleClips.h"
#include "scenes/UiKit.h"

namespace cardgame {

void buildModeSelectionScene(Runtime& runtime) {
    UiKit ui(runtime);
    const PuzzleClips& clips = PuzzleClips::of(runtime);

    GameObject& camera = runtime.createObject("Main Camera");
    camera.setTag(Camera::kMainTag);
    camera.addComponent<Camera>();

    GameObject& selectionObject = runtime.createObject("ModeSelection");
    AudioSource& music = selectionObject.addComponent<AudioSource>(clips.music);
    music.setLoop(true);
    music.playOnAwake = true;
    ModeSelection& selection = selectionObject.addComponent<ModeSelection>();
    selection.BtnAudioSource = Ref<AudioSource>(
        runtime.createObject("BtnClick", &selectionObject).addComponent<AudioSource>(clips.button));

    GameObject& canvas = ui.canvas("Canvas", {1080, 1920});
    ui.panel("Background", canvas, {0.1f, 0.13f, 0.22f, 1});
    Image& main = ui.panel("MainPanel", canvas, {0, 0, 0, 0});
    ui.text("Title", main.gameObject(), UiKit::kTop, {0, -240}, {1000, 160}, "CARD SORT", 120);
    // The operation is passed as a string, so the compiler cannot catch a misspelling; renaming it
    // in ModeSelection means changing it here too.
    ui.button("NutsButton", main.gameObject(), UiKit::kCentre, {0, 260}, {640, 180}, "Nuts & Bolts",
              selection, "LoadNutsScene", {0.2f, 0.5f, 0.9f, 1});
    ui.button("ScrewButton", main.gameObject(), UiKit::kCentre, {0, 20}, {640, 180}, "Screws", selection,
              "LoadScrewScene", {0.55f, 0.35f, 0.85f, 1});
    ui.button("CubeButton", main.gameObject(), UiKit::kCentre, {0, -220}, {640, 180}, "Wooden Cubes",
              selection, "LoadCubeScene", {0.75f, 0.5f, 0.25f, 1});

    Image& loading = ui.panel("LoadingPanel", canvas, {0.05f, 0.06f, 0.1f, 1});
    ui.text("Label", loading.gameObject(), UiKit::kCentre, {0, 120}, {900, 120}, "Loading...", 72);
    ui.image("BarBack", loading.gameObject(), UiKit::kCentre, {0, -40}, {800, 50}, {0.2f, 0.2f, 0.25f, 1});
    // The fill has the same place and size as BarBack, so a fill amount of 0.5 covers half of the
    // grey bar. It starts at 0, since nothing has loaded yet.
    Image& fill = ui.image("BarFill", loading.gameObject(), UiKit::kCentre, {0, -40}, {800, 50},
                           {0.3f, 0.85f, 0.4f, 1});
    fill.setFillAmount(0);
    fill.raycastTarget = false;
    loading.gameObject().setActive(false);

    selection.LoadingPanel = loading.gameObject();
    selection.MainPanel = main.gameObject();
    selection.fill_Img = Ref<Image>(fill);
}

}  // namespace cardgame
