#include <gtest/gtest.h>

#include "platform/scene/Singleton.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// The first live one stays published.
struct Keeper : Component {
    void awake() override { claimIfNone(*this); }
};
// The newest one is published.
struct Taker : Component {
    void awake() override { claim(*this); }
};

TEST(Singleton, TheFirstLiveOneStaysOrTheNewestWins) {
    World world;
    EXPECT_FALSE(instanceOf<Keeper>(world.runtime()));
    Keeper& firstKeeper = world.object("K1").addComponent<Keeper>();
    world.object("K2").addComponent<Keeper>();
    world.object("T1").addComponent<Taker>();
    Taker& lastTaker = world.object("T2").addComponent<Taker>();
    EXPECT_EQ(instanceOf<Keeper>(world.runtime()).get(), &firstKeeper);
    EXPECT_EQ(instanceOf<Taker>(world.runtime()).get(), &lastTaker);

    // An inactive object's components are not created yet, so they claim nothing until activated.
    GameObject& sleeping = world.object("T3");
    sleeping.setActive(false);
    Taker& late = sleeping.addComponent<Taker>();
    EXPECT_EQ(instanceOf<Taker>(world.runtime()).get(), &lastTaker);
    sleeping.setActive(true);
    EXPECT_EQ(instanceOf<Taker>(world.runtime()).get(), &late);

    World other;  // another run starts with none
    EXPECT_FALSE(instanceOf<Keeper>(other.runtime()));
}

TEST(Singleton, ADestroyedInstanceCountsAsNone) {
    World world;
    GameObject& first = world.object("K1");
    first.addComponent<Keeper>();
    world->destroy(Ref<GameObject>(first));
    world.frames(1);
    EXPECT_FALSE(instanceOf<Keeper>(world.runtime()));
    Keeper& second = world.object("K2").addComponent<Keeper>();
    EXPECT_EQ(instanceOf<Keeper>(world.runtime()).get(), &second);
}

TEST(Singleton, AReloadedSceneInstallsItsOwnUnlessTheLiveOneSurvivesLoads) {
    for (const bool survives : {false, true}) {
        SCOPED_TRACE(survives ? "the first survives loads" : "the first dies with its scene");
        World world;
        world->sceneList().add(0, "Managed", [&](Runtime& rt) {
            GameObject& manager = rt.createObject("Manager");
            manager.addComponent<Keeper>();
            if (survives && !instanceOf<Keeper>(rt)) rt.markSurvivesLoads(manager);
        });
        world->loadSceneNow(0);
        const Ref<Keeper> first = instanceOf<Keeper>(world.runtime());
        ASSERT_TRUE(first);
        world->reloadScene();
        world.frames(1);
        const Ref<Keeper> now = instanceOf<Keeper>(world.runtime());
        ASSERT_TRUE(now);
        EXPECT_EQ(now == first, survives);
        EXPECT_EQ(world->findObjectsOfType<Keeper>().size(), survives ? 2u : 1u);
    }
}

}  // namespace
}  // namespace cardgame::testing
