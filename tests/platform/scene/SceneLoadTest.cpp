/*
 * Checks how scenes are registered, loaded and searched. A scene is an index, a name and a builder
 * function that fills the runtime when the scene is loaded, either at once with loadSceneNow or at
 * the end of the frame with loadScene. Loading removes the previous scene's objects except those
 * marked to survive, and the name, tag and type lookups then show what is left.
 */
#include <gtest/gtest.h>

#include "support/World.h"

namespace cardgame::testing {
namespace {

class Manager : public Component {};
class Prop : public Component {};

using Calls = std::shared_ptr<std::vector<std::string>>;

struct Fixture {
    World world;
    Calls calls = std::make_shared<std::vector<std::string>>();
    Fixture() {
        // The builder runs at load time, not here, and captures the fixture to reach its log, so
        // the fixture must outlive the loads.
        world->sceneList().add(0, "First", [this](Runtime& rt) {
            rt.createObject("Floor").addComponent<Prop>();
            rt.createObject("Door").addComponent<Recorder>("door", calls);
        });
        world->sceneList().add(1, "Second", [](Runtime& rt) { rt.createObject("Table").addComponent<Prop>(); });
    }
};

TEST(SceneLoad, ReplacesTheSceneButKeepsSurvivors) {
    Fixture f;
    f.world->loadSceneNow(0);
    GameObject& keeper = f.world.object("AdsManager");
    keeper.addComponent<Manager>();
    f.world->markSurvivesLoads(keeper);
    // Made after the mark and not marked itself; it survives because its parent does.
    GameObject& child = f.world.object("KeeperChild", &keeper);
    Ref<GameObject> floor = f.world->findByName("Floor");
    ASSERT_TRUE(floor);

    f.world->loadSceneNow(1);
    // The reference was taken before the load and empties by itself.
    EXPECT_FALSE(floor);
    EXPECT_FALSE(f.world->findByName("Door"));
    EXPECT_TRUE(f.world->findByName("Table"));
    EXPECT_TRUE(f.world->findByName("AdsManager/KeeperChild"));
    EXPECT_EQ(f.world->findObjectOfType<Manager>()->gameObject().name(), "AdsManager");
    EXPECT_EQ(f.world->sceneIndex(), 1);
    EXPECT_EQ(f.calls->back(), "door:onDestroy");
    (void)child;
}

TEST(SceneLoad, RequestedLoadHappensAtTheEndOfTheFrame) {
    Fixture f;
    f.world->loadSceneNow(0);
    int loaded = 0;
    f.world->sceneLoadedSignal().add([&] { ++loaded; });
    f.world->loadScene(1);
    EXPECT_EQ(f.world->sceneIndex(), 0);
    f.world.frames(1);
    EXPECT_EQ(f.world->sceneIndex(), 1);
    EXPECT_EQ(loaded, 1);
    // An unregistered index is refused at the request, not when the frame ends.
    EXPECT_THROW(f.world->loadScene(7), std::out_of_range);
}

TEST(SceneLoad, SceneBuilderSetsFieldsBeforeCreationCalls) {
    struct Reads : Component {
        int seen = -1;
        int value = 0;
        void awake() override { seen = value; }
    };
    World world;
    // The value is set after addComponent returns, yet awake must see 5. Had awake run inside
    // addComponent, seen would be 0; had it not run, seen would still be -1.
    world->sceneList().add(0, "S", [](Runtime& rt) { rt.createObject("R").addComponent<Reads>().value = 5; });
    world->loadSceneNow(0);
    EXPECT_EQ(world->findObjectOfType<Reads>()->seen, 5);
}

TEST(SceneLoad, FindsByNameTagAndType) {
    World world;
    GameObject& a = world.object("Cam");
    a.setTag("MainCamera");
    GameObject& b = world.object("Cam2");
    b.setTag("MainCamera");
    b.addComponent<Prop>();
    // Both objects carry the tag, and the one created first is returned.
    EXPECT_EQ(world->findWithTag("MainCamera"), Ref<GameObject>(a));
    EXPECT_EQ(world->findAllWithTag("MainCamera").size(), 2u);
    b.setActive(false);
    EXPECT_EQ(world->findAllWithTag("MainCamera").size(), 1u);
    EXPECT_FALSE(world->findObjectOfType<Prop>());
    // Passing true includes inactive objects, which the other lookups here leave out.
    EXPECT_TRUE(world->findObjectOfType<Prop>(true));
    EXPECT_FALSE(world->findByName("Cam2"));
}

}  // namespace
}  // namespace cardgame::testing
