#include "scenes/StoreCharactersScene.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "scenes/StoreScene.h"
#include "scenes/store/Humanoid.h"
#include "scenes/store/StoreContent.h"

namespace cardgame {

namespace {

constexpr float kRowZ = 0.2f;  // across the shop, a few steps ahead of where the player starts
constexpr float kSpacing = 1.1f;
constexpr float kStool = 0.41f;  // seat height for a figure of the built height, 1.75 m

}  // namespace

void buildStoreCharactersScene(Runtime& runtime) {
    buildStoreScene(runtime);
    const CharactersContent characters = loadStoreContent().characters;
    const auto pose = [&](int look, const auto& set) {
        GameObject& spot = runtime.createObject("Person " + std::to_string(look + 1));
        spot.transform().setPosition({(static_cast<float>(look) - 2) * kSpacing, 0, kRowZ});
        spot.transform().setEulerAngles({0, 145, 0});  // three-quarters toward the player
        GameObject& person = buildHumanoid(runtime, characters, spot, look);
        set(*person.getComponent<Animator>(), spot);
    };
    pose(0, [](Animator& a, GameObject&) { a.setFloat("Speed", 3.5f); });
    pose(1, [](Animator& a, GameObject&) { a.setFloat("Speed", 3.5f); });
    pose(2, [](Animator&, GameObject&) {});
    pose(3, [&](Animator& a, GameObject& spot) {
        const float scale = characters.looks[3 % characters.looks.size()].height / 1.75f;
        GameObject& stool = runtime.createObject("Stool", &spot);
        stool.transform().setLocalPosition({0, kStool * scale / 2, 0});
        stool.transform().setLocalScale({0.4f, kStool * scale, 0.4f});
        stool.addComponent<MeshRenderer>(MeshShape::Cylinder, Vec4{0.45f, 0.3f, 0.2f, 1});
        a.setBool("Sit", true);
    });
    pose(4, [](Animator& a, GameObject&) { a.setBool("HandMoney", true); });
}

}  // namespace cardgame
