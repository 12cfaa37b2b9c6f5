#include "platform/client/ClientTestScene.h"

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Sky.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"

namespace cardgame::client {

namespace {

GameObject& mesh(Runtime& runtime, const char* name, MeshShape shape, const Vec4& colour, const Vec3& position,
                 const Vec3& scale = Vec3(1)) {
    GameObject& object = runtime.createObject(name);
    object.addComponent<MeshRenderer>(shape, colour);
    object.transform().setPosition(position);
    object.transform().setLocalScale(scale);
    return object;
}

}  // namespace

void buildTestScene(Runtime& runtime) {
    GameObject& camera = runtime.createObject("Main Camera");
    camera.setTag(Camera::kMainTag);
    camera.addComponent<Camera>();
    camera.transform().setPosition({0, 2.5f, -7});
    camera.transform().lookAt({0, 0.5f, 0});

    GameObject& sun = runtime.createObject("Directional Light");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.addComponent<Light>().colour = {1, 0.96f, 0.9f, 1};

    runtime.createObject("Sky").addComponent<Sky>(SkyMaterial::blended("sky day", "sky sunset", 0.3f, "Day to sunset"));

    GameObject& floor = mesh(runtime, "Floor", MeshShape::Plane, {1, 1, 1, 1}, {0, 0, 2}, {14, 1, 10});
    floor.getComponent<MeshRenderer>()->texture = "wood floor";

    mesh(runtime, "Box", MeshShape::Box, {0.9f, 0.2f, 0.2f, 1}, {-4, 0.5f, 0});
    mesh(runtime, "Cylinder", MeshShape::Cylinder, {0.2f, 0.8f, 0.3f, 1}, {-2, 0.5f, 0});
    mesh(runtime, "HexPrism", MeshShape::HexPrism, {0.2f, 0.4f, 0.95f, 1}, {0, 0.25f, 0}, {1, 0.5f, 1});
    GameObject& sphere = mesh(runtime, "Sphere", MeshShape::Sphere, {0.95f, 0.85f, 0.2f, 1}, {2, 0.5f, 0});
    sphere.addComponent<Outline>(Vec4(1, 0.45f, 0, 1), 5);
    mesh(runtime, "Capsule", MeshShape::Capsule, {0.8f, 0.3f, 0.85f, 1}, {4, 1, 0});

    GameObject& crate = mesh(runtime, "Crate", MeshShape::Box, {1, 1, 1, 1}, {-1, 0.4f, 3}, {0.8f, 0.8f, 0.8f});
    crate.getComponent<MeshRenderer>()->texture = "cardboard box";
    crate.transform().setEulerAngles({0, 25, 0});
    GameObject& card = mesh(runtime, "Card", MeshShape::Box, {1, 1, 1, 1}, {1.5f, 0.9f, 3}, {1.2f, 1.6f, 0.02f});
    card.getComponent<MeshRenderer>()->texture = "card 7";
    mesh(runtime, "Glass", MeshShape::Box, {0.6f, 0.9f, 1, 0.4f}, {3.2f, 0.6f, 2.5f}, {1, 1.2f, 0.1f});
}

void addTestScene(Runtime& runtime) { runtime.sceneList().add(kTestSceneIndex, "Client test", buildTestScene); }

}  // namespace cardgame::client
