#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/Ads_Manager.h"
#include "core/GameManager.h"
#include "core/Prefs.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/input/Input.h"
#include "platform/scene/Screen.h"
#include "platform/services/AdView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneCatalog.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

const char* const kHudWidgets[] = {"CashBack",     "CashIcon",          "CashTxt",           "EnergyBack",
                                   "EnergyIcon",   "energyTxt",         "DayBack",           "DayTxt",
                                   "TimeTxt",      "LevelBack",         "StoreLevelCounter", "StoreBarBack",
                                   "StoreFillBar", "ObjectiveTitleTxt", "ObjectiveTxt",      "DeliveryTime",
                                   "HomeButton",   "EndDayButton",      "SettingsButton"};
const char* const kHudTexts[] = {"CashTxt",           "energyTxt",         "DayTxt",       "TimeTxt",
                                 "StoreLevelCounter", "ObjectiveTitleTxt", "ObjectiveTxt", "DeliveryTime"};

bool overlap(const UiRect& a, const UiRect& b) {
    // Touching edges are not an overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool inside(const UiRect& inner, const UiRect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(const Vec3& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.x) + 0.7152 * channel(c.y) + 0.0722 * channel(c.z);
}
double contrast(const Vec3& a, const Vec3& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The store built on a screen of this shape, in that orientation, with the top banner showing as it
// does once the player comes from the menu.
class StoreHud : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        portrait = GetParam();
        registerScenes(world.runtime());
        screen = portrait ? UiRect{{0, 0}, {720, 1280}} : UiRect{{0, 0}, {1280, 720}};
        world->service<Screen>().setSize(static_cast<int>(screen.max.x), static_cast<int>(screen.max.y));
        world->service<ScreenOrientation>().set(portrait ? Orientation::Portrait
                                                         : Orientation::LandscapeLeft);
        // A returning player's store: no intro covers the HUD.
        writeSetting(world.runtime(), keys::FirstOpen, 1);
        writeSetting(world.runtime(), keys::Tutorial, 1);
        world->loadSceneNow(2);
        world.run(3);  // the advert network has started and made the banner
        const Ref<Ads_Manager> ads = Ads_Manager::find(world.runtime());
        ASSERT_TRUE(ads);
        ads->ShowSmallBanner();
        world.run(6);  // and the first app-open advert has come and gone
        for (const Ref<AdView>& view : world->findObjectsOfType<AdView>())
            if (view->format == AdFormat::Banner) banner = view->gameObject().getComponent<RectTransform>();
        ASSERT_TRUE(banner) << "the banner is on the screen";
    }

    UiRect rectOf(const std::string& name) {
        const Ref<GameObject> object = world->findByName(name);
        EXPECT_TRUE(object) << name;
        return object ? object->getComponent<RectTransform>()->screenRect() : UiRect{};
    }

    World world;
    bool portrait = false;
    UiRect screen;
    Ref<RectTransform> banner;
};

// "Day 01", the clock and everything else of the HUD lie on the screen and out from under the top
// banner; a press on "End day" reaches it and the day shown goes on.
TEST_P(StoreHud, TheBannerCoversNothingOfTheHud) {
    const UiRect strip = banner->screenRect();
    EXPECT_LT(strip.min.y, 1.0f) << "the banner is at the top";
    EXPECT_GT(strip.width(), 250.0f);
    for (const char* name : kHudWidgets) {
        SCOPED_TRACE(name);
        const UiRect r = rectOf(name);
        EXPECT_TRUE(inside(r, screen)) << r.min.x << "," << r.min.y << " " << r.max.x << "," << r.max.y;
        EXPECT_FALSE(overlap(r, strip)) << r.min.x << "," << r.min.y << " " << r.max.x << "," << r.max.y;
    }
    const Ref<GameManager> manager = GameManager::instance(world.runtime());
    ASSERT_TRUE(manager);
    const UiRect end = rectOf("EndDayButton");
    world->service<Input>().tap(end.center());
    world.frames(2);
    // The day's summary comes first; its close button, on the screen too, starts the next day.
    EXPECT_EQ(manager->DayTxt->text, "Day 01");
    const UiRect close = rectOf("CloseButton");
    EXPECT_TRUE(inside(rectOf("DaySummaryPanel"), screen));
    world->service<Input>().tap(close.center());
    world.frames(2);
    EXPECT_EQ(manager->DayTxt->text, "Day 02");
}

// Every text of the HUD has an outline that stands out from its colour, and each text that shows a
// value all the time also sits on a plate that stands out from it over the lightest wall behind.
TEST_P(StoreHud, EveryTextReadsOnAnyBackground) {
    for (const char* name : kHudTexts) {
        SCOPED_TRACE(name);
        const Ref<Text> text = world->findByName(name)->getComponent<Text>();
        ASSERT_TRUE(text);
        EXPECT_GE(text->outline.w, 0.8f);
        EXPECT_GE(contrast(Vec3(text->colour), Vec3(text->outline)), 7.0);
        if (text->text.empty()) continue;
        const UiRect r = text->gameObject().getComponent<RectTransform>()->screenRect();
        bool plated = false;
        for (const Ref<Image>& plate : world->findObjectsOfType<Image>()) {
            const UiRect p = plate->gameObject().getComponent<RectTransform>()->screenRect();
            if (!inside(r, p) || p.width() >= screen.width()) continue;
            // The plate over white, the worst a wall or the sky can do.
            const Vec3 seen = glm::mix(Vec3(1), Vec3(plate->colour), plate->colour.w);
            if (contrast(Vec3(text->colour), seen) >= 4.5) plated = true;
        }
        EXPECT_TRUE(plated) << "\"" << text->text << "\" sits on no plate";
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, StoreHud, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

}  // namespace
}  // namespace cardgame::testing
