#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneCatalog.h"
#include "store/DayLedger.h"
#include "store/TimeManager.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// The store as shipped, with a day's trade written into its ledger as the counter and the desk do.
class DaySummary : public ::testing::Test {
  protected:
    void SetUp() override {
        registerScenes(world.runtime());
        writeSetting(world.runtime(), keys::FirstOpen, 1);
        writeSetting(world.runtime(), keys::Tutorial, 1);
        writeSetting(world.runtime(), keys::EarnedCash, 150);
        world->loadSceneNow(2);
        world.frames(2);
        ledger = DayLedger::instance(world.runtime());
        ASSERT_TRUE(ledger);
        ASSERT_TRUE(ledger->clock);
    }

    GameObject& at(const std::string& path) {
        const Ref<GameObject> found = canvas()->transform().find(path);
        if (!found) throw std::runtime_error("no object at Canvas/" + path);
        return *found;
    }
    Ref<GameObject> canvas() { return world->findByName("Canvas"); }
    std::string text(const std::string& name) {
        return at("DaySummaryPanel/Box/" + name).getComponent<Text>()->text;
    }
    float bar(int hour) {
        return at("DaySummaryPanel/Box/Chart/Hour " + std::to_string(hour)).getComponent<Image>()->fillAmount();
    }
    bool press(const std::string& path) { return at(path).getComponent<Button>()->click(); }
    GameManager& manager() { return *GameManager::instance(world.runtime()); }

    World world;
    Ref<DayLedger> ledger;
};

TEST_F(DaySummary, EndDayShowsTheDaysFiguresAndTheDayAdvancesOnlyWhenItCloses) {
    ledger->RecordSale(30, 3, true);  // 5 o'clock, the clock's first hour
    ledger->clock->setHours(14);
    ledger->RecordSale(50, 2, false);
    ledger->RecordStockOrder(64);

    ASSERT_TRUE(press("HUD/EndDayButton"));
    EXPECT_TRUE(at("DaySummaryPanel").activeSelf());
    const std::pair<const char*, const char*> texts[] = {
        {"Title", "Day 01 is over"},
        {"CustomersTxt", "2 (1 cash, 1 card)"},
        {"ProductsTxt", "5"},
        {"RevenueTxt", "$ 80.00"},
        {"SpentTxt", "$ 64.00"},
        {"DayProfitTxt", "$ 16.00"},
        {"LevelTxt", "Store Level 1: 150 / 200"},
        {"BestHourTxt", "Best hour 14:00, $ 50.00"},
    };
    for (const auto& [name, expected] : texts) EXPECT_EQ(text(name), expected) << name;
    EXPECT_FLOAT_EQ(bar(14), 1);
    EXPECT_FLOAT_EQ(bar(5), 0.6f);
    EXPECT_FLOAT_EQ(bar(13), 0);
    EXPECT_FLOAT_EQ(at("DaySummaryPanel/Box/LevelBar").getComponent<Image>()->fillAmount(), 0.75f);

    world.run(10);
    EXPECT_EQ(readSetting(world.runtime(), keys::Day), 1);
    EXPECT_EQ(manager().DayTxt->text, "Day 01");

    ASSERT_TRUE(press("DaySummaryPanel/Box/CloseButton"));
    EXPECT_FALSE(at("DaySummaryPanel").activeSelf());
    EXPECT_EQ(readSetting(world.runtime(), keys::Day), 2);
    EXPECT_EQ(manager().DayTxt->text, "Day 02");
    EXPECT_EQ(ledger->revenue + ledger->stockSpent + ledger->customers() + ledger->productsSold, 0);

    // The next day's summary starts from nothing.
    ASSERT_TRUE(press("HUD/EndDayButton"));
    EXPECT_EQ(text("Title"), "Day 02 is over");
    EXPECT_EQ(text("DayProfitTxt"), "$ 0.00");
    EXPECT_EQ(text("BestHourTxt"), "No sales today");
    EXPECT_FLOAT_EQ(bar(14), 0);
}

}  // namespace
}  // namespace cardgame::testing
