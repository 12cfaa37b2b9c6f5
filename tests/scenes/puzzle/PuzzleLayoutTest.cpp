#include <gtest/gtest.h>

#include "ads/Ads_Manager.h"
#include "platform/scene/Screen.h"
#include "platform/services/AdMediation.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelToggle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "puzzle/PuzzleScreen.h"

namespace cardgame::testing {
namespace {

bool overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The puzzle as a player reaches it: the banner already made (by the launch screen), which the puzzle
// moves to the bottom of the screen as it starts.
struct PuzzleUnderBanner {
    PuzzleScreen screen{false, {}, true, [] {
                            RuntimeOptions o;
                            o.reachable = true;
                            return o;
                        }()};
    Ref<RectTransform> banner;

    PuzzleUnderBanner() {
        screen.world.run(2.5);  // made at 0.5 s, its creative loaded by 2 s
        screen.world->loadSceneNow(3);
        screen.world.frames(1);
        screen.manager = GameManager_Nuts::instance(screen.world.runtime());
        const std::string unit = screen.manager->mediation->BannerId;
        const AdMediation::View* view = screen.world->service<AdMediation>().view(unit);
        EXPECT_TRUE(view && view->visible && view->position == AdPosition::BottomCenter);
        for (const Ref<RectTransform>& rect : screen.world->findObjectsOfType<RectTransform>())
            if (rect->gameObject().name() == "Banner " + unit) banner = rect;
        EXPECT_TRUE(banner);
    }
};

// Every widget of the level's screen, the start panel and the win panel (hidden ones too: the hints,
// the bonus), but the full-screen panels themselves.
TEST(PuzzleLayout, NothingOfThePuzzleScreensLiesUnderTheBottomBanner) {
    PuzzleUnderBanner puzzle;
    ASSERT_TRUE(puzzle.banner);
    GameManager_Nuts& m = *puzzle.screen.manager;
    // Portrait screens of phones and a window, and the landscape ones a window may be left at.
    for (const Vec2 size :
         {Vec2(720, 1280), Vec2(1080, 1920), Vec2(405, 720), Vec2(1280, 720), Vec2(1920, 1080)}) {
        puzzle.screen.world->service<Screen>().setSize(static_cast<int>(size.x), static_cast<int>(size.y));
        const UiRect banner = puzzle.banner->screenRect();
        int checked = 0;
        for (const Ref<GameObject>& screen : {m.InGameScr, m.startPanel, m.WinPanel})
            for (const Ref<RectTransform>& rect : screen->getComponentsInChildren<RectTransform>(true)) {
                if (&rect->gameObject() == screen.get()) continue;
                if (!rect->getComponent<Text>() && !rect->getComponent<Image>()) continue;
                ++checked;
                EXPECT_FALSE(overlap(rect->screenRect(), banner))
                    << rect->gameObject().name() << " under the banner at " << size.x << "x" << size.y;
            }
        EXPECT_GT(checked, 20);
    }
}

TEST(PuzzleLayout, TheSwitchRowsLieInsideTheSettingsBoxClearOfTheLinks) {
    PuzzleScreen screen;
    screen.world->service<Screen>().setSize(720, 1280);
    const Ref<PanelToggle> toggle = screen.manager->getComponent<PanelToggle>();
    ASSERT_TRUE(toggle && toggle->panel);
    toggle->Open();
    GameObject& panel = *toggle->panel;
    const auto rectOf = [&](const std::string& name) {
        const Ref<GameObject> o = panel.transform().find(name);
        EXPECT_TRUE(o) << name;
        return o ? o->getComponent<RectTransform>()->screenRect() : UiRect{};
    };
    const UiRect inside = rectOf("Box");
    for (const char* row : {"Box/SoundRow", "Box/VibrationRow"}) {
        const UiRect r = rectOf(row);
        EXPECT_TRUE(inside.contains(r.min) && inside.contains(r.max)) << row;
        for (const char* link :
             {"Box/MoreGamesButton", "Box/RateUsButton", "Box/PrivacyButton", "Box/CloseButton"})
            EXPECT_FALSE(overlap(r, rectOf(link))) << row << " and " << link;
    }
    EXPECT_FALSE(overlap(rectOf("Box/SoundRow"), rectOf("Box/VibrationRow")));
}

}  // namespace
}  // namespace cardgame::testing
