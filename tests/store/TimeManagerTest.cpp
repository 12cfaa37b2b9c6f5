#include "store/TimeManager.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/render/Sky.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

const Vec4 kNight{0.1f, 0.1f, 0.3f, 1}, kDawn{1, 0.6f, 0.4f, 1}, kNoon{1, 1, 1, 1},
    kDusk{0.9f, 0.4f, 0.2f, 1};

// A clock over a plain sky and a main light, with one colour pair per transition.
struct ClockWorld {
    World world;
    Sky& sky = world.object("Sky").addComponent<Sky>();
    Light& light = world.object("Sun").addComponent<Light>();
    TimeManager& clock = world.object("Clock").addComponent<TimeManager>();

    ClockWorld() {
        clock.skyboxNight = "sky night";
        clock.skyboxSunrise = "sky sunrise";
        clock.skyboxDay = "sky day";
        clock.skyboxSunset = "sky sunset";
        clock.graddientNightToSunrise = ColourGradient::between(kNight, kDawn);
        clock.graddientSunriseToDay = ColourGradient::between(kDawn, kNoon);
        clock.graddientDayToSunset = ColourGradient::between(kNoon, kDusk);
        clock.graddientSunsetToNight = ColourGradient::between(kDusk, kNight);
        clock.globalLight = Ref<Light>(light);
        world.frames(1);
    }
    std::string texture(const char* property) const { return sky.material().getTexture(property); }
    float blend() const { return sky.material().getFloat(SkyMaterial::kBlend); }
};

TEST(TimeManager, StartsAtFiveAndCountsOneMinuteASecondDroppingTheRest) {
    ClockWorld w;
    EXPECT_EQ(w.clock.Hours(), 5);
    EXPECT_EQ(w.clock.Minutes(), 0);
    w.world.run(3);
    EXPECT_EQ(w.clock.Minutes(), 2);  // the frame that reaches a second drops what lies beyond it
    // One frame of 2.5 game seconds.
    const int before = w.clock.Minutes();
    w.world->clock().setTimeScale(7.5);
    w.world->frame(Clock::kMaxDelta);
    EXPECT_EQ(w.clock.Minutes(), before + 1);
    w.world->clock().setTimeScale(1);
    w.world.frames(59);
    EXPECT_EQ(w.clock.Minutes(), before + 1);  // and the 1.5 seconds beyond the minute are gone
}

TEST(TimeManager, RollsMinutesIntoHoursAndHoursIntoDays) {
    ClockWorld w;
    w.clock.setHours(23);
    w.clock.setMinutes(59);
    EXPECT_EQ(w.clock.Hours(), 23);
    w.clock.setMinutes(60);
    EXPECT_EQ(w.clock.Minutes(), 0);
    EXPECT_EQ(w.clock.Hours(), 0);
    EXPECT_EQ(w.clock.Days(), 1);
    EXPECT_FALSE(w.clock.blending());  // midnight starts no transition
    w.clock.setMinutes(60);
    EXPECT_EQ(w.clock.Hours(), 1);
    EXPECT_EQ(w.clock.Days(), 1);
}

TEST(TimeManager, EveryMinuteTurnsTheLightOneDegreeAboutTheVertical) {
    ClockWorld w;
    const Vec3 before = w.light.transform().forward();
    for (int i = 0; i < 60; ++i) w.clock.setMinutes(w.clock.Minutes() + 1);
    const Vec3 after = w.light.transform().forward();
    EXPECT_NEAR(after.y, before.y, 1e-4f);
    const float turned = glm::degrees(std::acos(
        glm::dot(glm::normalize(Vec2(before.x, before.z)), glm::normalize(Vec2(after.x, after.z)))));
    EXPECT_NEAR(turned, 60, 0.05f);
    EXPECT_EQ(w.clock.Hours(), 6);
}

struct Transition {
    int hour;
    const char* from;
    const char* to;
    Vec4 lightFrom, lightTo;
};

TEST(TimeManager, EachTransitionHourBlendsItsSkyAndLightOverTenSeconds) {
    const Transition cases[] = {
        {6, "sky night", "sky sunrise", kNight, kDawn},
        {8, "sky sunrise", "sky day", kDawn, kNoon},
        {18, "sky day", "sky sunset", kNoon, kDusk},
        {22, "sky sunset", "sky night", kDusk, kNight},
    };
    for (const Transition& c : cases) {
        SCOPED_TRACE(c.hour);
        ClockWorld w;
        w.clock.setHours(c.hour);
        EXPECT_EQ(w.texture(SkyMaterial::kTexture1), c.from);
        EXPECT_EQ(w.texture(SkyMaterial::kTexture2), c.to);
        EXPECT_EQ(w.light.colour, c.lightFrom);
        w.world.run(5);
        EXPECT_NEAR(w.blend(), 0.5f, 0.02f);
        const Vec4 half = glm::mix(c.lightFrom, c.lightTo, 0.5f);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(w.light.colour[i], half[i], 0.02f);
        w.world.run(5.1);
        EXPECT_FALSE(w.clock.blending());
        EXPECT_EQ(w.texture(SkyMaterial::kTexture1), c.to);
        EXPECT_EQ(w.texture(SkyMaterial::kTexture2), c.to);
    }
}

TEST(TimeManager, OtherHoursChangeNothing) {
    ClockWorld w;
    for (int hour : {0, 5, 7, 12, 21, 23}) {
        w.clock.setHours(hour);
        EXPECT_FALSE(w.clock.blending()) << hour;
    }
    EXPECT_EQ(w.texture(SkyMaterial::kTexture1), "");
}

// A transition started while another runs takes the sky over alone: the earlier one does not end
// by writing its own last picture over the sky.
TEST(TimeManager, ANewTransitionStopsTheRunningOne) {
    ClockWorld w;
    w.clock.setHours(6);
    w.world.run(4);
    w.clock.setHours(18);
    EXPECT_EQ(w.blend(), 0);
    w.world.run(7);  // the first would have ended by now
    EXPECT_TRUE(w.clock.blending());
    EXPECT_EQ(w.texture(SkyMaterial::kTexture1), "sky day");
    EXPECT_EQ(w.texture(SkyMaterial::kTexture2), "sky sunset");
    EXPECT_NEAR(w.blend(), 0.7f, 0.02f);
    const Vec4 expected = glm::mix(kNoon, kDusk, 0.7f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(w.light.colour[i], expected[i], 0.02f);
}

}  // namespace
}  // namespace cardgame::testing
