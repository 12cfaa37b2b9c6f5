#include "store/DayNightSystem.h"

#include <gtest/gtest.h>

#include "platform/render/Sky.h"
#include "platform/schedule/Scheduler.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

const Vec4 kDark{0.1f, 0.1f, 0.3f, 1}, kBright{1, 1, 1, 1};

struct CycleWorld {
    World world;
    Sky& sky = world.object("Sky").addComponent<Sky>();
    Light& light = world.object("Sun").addComponent<Light>();
    GameObject& streetLights = world.object("StreetLights");
    GameObject& dayBuildings = world.object("DayBuildings");
    GameObject& nightBuildings = world.object("NightBuildings");
    DayNightSystem& cycle = world.object("Cycle").addComponent<DayNightSystem>();

    CycleWorld() {
        cycle.SkyDay = SkyMaterial::plain(kBright, "Day");
        cycle.SkyNight = SkyMaterial::plain(kDark, "Night");
        cycle.StreetLights = streetLights;
        cycle.DayBuildings = dayBuildings;
        cycle.NightBuildings = nightBuildings;
        cycle.graddientNightToDay = ColourGradient::between(kDark, kBright);
        cycle.graddientDayToNight = ColourGradient::between(kBright, kDark);
        cycle.globalLight = Ref<Light>(light);
        world.frames(1);
    }
    void expectDay(bool day) {
        EXPECT_EQ(cycle.isDay(), day);
        EXPECT_EQ(sky.material().name, day ? "Day" : "Night");
        EXPECT_EQ(streetLights.activeSelf(), !day);
        EXPECT_EQ(dayBuildings.activeSelf(), day);
        EXPECT_EQ(nightBuildings.activeSelf(), !day);
    }
};

TEST(DayNightSystem, AlternatesEveryTwentySecondsFadingTheLightForTen) {
    CycleWorld w;
    w.expectDay(true);
    w.world.run(5);
    EXPECT_NEAR(w.light.colour.x, glm::mix(kDark.x, kBright.x, 0.5f), 0.02f);
    w.world.run(5.1);
    EXPECT_FALSE(w.cycle.fading());
    w.world.run(9.8);
    w.expectDay(true);
    w.world.run(0.1);
    w.expectDay(false);
    EXPECT_TRUE(w.cycle.fading());
    w.world.run(20);
    w.expectDay(true);
}

// Re-arming day while day is already due to end: the earlier night switch must not survive, and the
// fade that was running gives way to the new one.
TEST(DayNightSystem, ASwitchCancelsEveryPendingSwitchAndTheRunningFade) {
    struct Case {
        const char* name;
        void (DayNightSystem::*call)();
        bool day;
    };
    const Case cases[] = {{"DayTime", &DayNightSystem::DayTime, true},
                          {"NightTime", &DayNightSystem::NightTime, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CycleWorld w;
        w.world.run(5);
        (w.cycle.*c.call)();
        w.expectDay(c.day);
        w.world.run(1);
        const Vec4 from = c.day ? kDark : kBright, to = c.day ? kBright : kDark;
        EXPECT_NEAR(w.light.colour.x, glm::mix(from.x, to.x, 0.1f), 0.02f);
        w.world.run(18.8);  // past the first switch's time, 20 s from the start
        w.expectDay(c.day);
        w.world.run(0.3);  // 20 s after the call
        w.expectDay(!c.day);
        EXPECT_EQ(w.world->scheduler().pendingCount(), 1u);
    }
}

}  // namespace
}  // namespace cardgame::testing
