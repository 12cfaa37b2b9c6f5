#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Prefs.h"
#include "platform/scene/Camera.h"
#include "scenes/SceneCatalog.h"
#include "store/DetectCollision.h"
#include "store/Placement.h"
#include "store/Shelf.h"
#include "support/World.h"

namespace cardgame::testing {

// The store scene as the shipped content builds it, with the player's eye put where a test wants it,
// for a returning player whose tutorial is over. Shelves and slots are numbered as their objects are
// named, from 1.
class StoreWorld {
  public:
    World world;

    explicit StoreWorld(RuntimeOptions options = {}) : world(options) {
        registerScenes(world.runtime());
        writeSetting(world.runtime(), keys::FirstOpen, 1);
        writeSetting(world.runtime(), keys::Tutorial, 1);
        world->loadSceneNow(2);
        world.frames(2);
    }

    Runtime& runtime() { return world.runtime(); }
    DetectCollision& detect() { return *DetectCollision::instance(runtime()); }

    // An object by its path from a root: "Shelves/Small_Shelf 3/Shelf/Slot 2/PriceLable".
    GameObject& at(std::string_view path) {
        const auto slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : runtime().roots()) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return *root;
            if (const Ref<GameObject> found = root->transform().find(path.substr(slash + 1))) return *found;
        }
        throw std::runtime_error("no object at " + std::string(path));
    }
    GameObject& shelfRoot(int number) { return *at("Shelves").transform().child(number - 1); }
    Shelf& shelf(int number) { return *shelfRoot(number).transform().child(0)->getComponent<Shelf>(); }
    GameObject& row(int shelfNumber, int slotNumber) {
        return *shelfRoot(shelfNumber).transform().find("Shelf/Slot " + std::to_string(slotNumber));
    }
    Placement& slot(int shelfNumber, int slotNumber) {
        return *row(shelfNumber, slotNumber).transform().child(0)->getComponent<Placement>();
    }
    GameObject& label(int shelfNumber, int slotNumber) {
        return *row(shelfNumber, slotNumber).transform().find("PriceLable");
    }

    // The eye at `eye`, looking at `target`; one frame lets the aim see it.
    void look(const Vec3& eye, const Vec3& target) {
        Transform& camera = Camera::main(runtime())->transform();
        Transform& body = camera.parent()->transform();  // the player's body carries the eye
        body.setPosition(eye - camera.localPosition());
        camera.lookAt(target);
        world.frames(1);
    }
    // Looks at the centre of the object's collider from `eye`.
    void aim(GameObject& object, const Vec3& eye) {
        const Ref<Collider> collider = object.getComponent<Collider>();
        look(eye, object.transform().transformPoint(collider ? collider->center : Vec3(0)));
    }
    // In front of a shelf, `distance` out from the middle of its footprint, at eye height.
    Vec3 before(int shelfNumber, float distance = 1.5f) {
        const Transform& root = shelfRoot(shelfNumber).transform();
        Vec3 eye = root.position() + root.forward() * distance;
        eye.y = 1.6f;
        return eye;
    }
};

}  // namespace cardgame::testing
