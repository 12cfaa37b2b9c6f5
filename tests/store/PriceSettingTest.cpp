#include <gtest/gtest.h>

#include <algorithm>

#include "StoreWorld.h"
#include "core/SettingKeys.h"
#include "platform/audio/AudioService.h"
#include "platform/device/SavedSettings.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "store/DetectCollision.h"

namespace cardgame::testing {
namespace {

constexpr Vec4 kRed{1, 0, 0, 1};
constexpr Vec4 kGreen{0, 1, 0, 1};

// Shelf 3 holds Grove Booster (3: cost 5, price 7, slider 3 to 16) on slot 3 and Volt Booster
// (4: cost 6, price 9, slider 3 to 20) on slot 2.
struct Pricing : StoreWorld {
    explicit Pricing(bool online = true) : StoreWorld(options(online)) {}
    static RuntimeOptions options(bool online) {
        RuntimeOptions o;
        o.reachable = online;
        return o;
    }
    DetectCollision& d = detect();
    Slider& slider() { return *d.ValueSlider; }
    const ProductData& record(int id) { return *d.productRecord(id); }
    // Aims at the slot's label and presses the price button.
    void open(int slotNumber) {
        aim(label(3, slotNumber), before(3));
        d.OpenPricePanel();
    }
    void close() { d.SetPricePanel->setActive(false); }
    int cues() { return runtime().service<AudioService>().recorder()->sourceCount("PriceAdjstFx"); }
    bool videoOffered() {
        const std::vector<std::string> lines = runtime().log().lines();
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("showing a rewarded video") != std::string::npos;
        });
    }
    bool iconShown() { return d.ProfitVideoIcon->activeSelf(); }
};

TEST(PriceSetting, ADragCommitsItsValueTruncatedToEveryLabelOfTheProduct) {
    Pricing w;
    // A second slot of Grove Booster: one of its packs on the empty bottom board.
    Placement& from = w.slot(3, 3);
    Placement& to = w.slot(3, 1);
    from.Products.back()->transform().setParent(&to.gameObject());
    from.CheckStatus();
    to.CheckStatus();
    ASSERT_EQ(to.product_ID, 3);

    w.open(3);
    ASSERT_TRUE(w.slider().dragTo(12.7f));
    EXPECT_EQ(w.record(3).Product_Price, 12);
    EXPECT_EQ(w.record(3).Product_Profit, 7);
    EXPECT_EQ(w.d.PriceTxt->text, "$ 12.00");
    EXPECT_EQ(w.d.ProfitTxt->text, "$ 7.00");
    EXPECT_EQ(w.d.CostTxt->text, "$ 5.00");
    EXPECT_EQ(w.d.MarketValueTxt->text, "$ 8.00");
    EXPECT_EQ(w.d.ProductTitle->text, "Grove Booster");
    EXPECT_EQ(from.PriceLableTxt->text, "$12");
    EXPECT_EQ(to.PriceLableTxt->text, "$12");
    EXPECT_EQ(w.slot(3, 2).PriceLableTxt->text, "$9");  // another product keeps its price
    EXPECT_FALSE(w.d.SetValue);                         // released
}

// The handle stands well above the thin track, so it is easy to grab: a press on it where the track
// is not, dragged along, sets the price as a drag of the track does.
TEST(PriceSetting, TheHandleIsGrabbedAboveTheTrackAndDraggedByThePointer) {
    Pricing w;
    w.open(3);
    w.world.frames(1);
    const UiRect track = w.slider().getComponent<RectTransform>()->screenRect();
    const UiRect handle = w.slider().handleRect->screenRect();
    ASSERT_GT(handle.height(), 2 * track.height());
    const Vec2 grab{handle.center().x, (handle.max.y + track.max.y) / 2};
    ASSERT_FALSE(track.contains(grab));
    const Vec2 end = *w.slider().screenPointAt((12.5f - 3) / (16 - 3));
    Input& input = w.runtime().service<Input>();
    input.press(grab);
    input.moveTo({end.x, grab.y}, 0.2);
    input.release();
    w.world.run(0.5);
    EXPECT_EQ(w.record(3).Product_Price, 12);
    EXPECT_EQ(w.slot(3, 3).PriceLableTxt->text, "$12");
    EXPECT_FALSE(w.d.SetValue);
}

TEST(PriceSetting, ASliderChangeWhileNotPressedPlaysTheCueAndChangesNoPrice) {
    Pricing w;
    w.open(3);
    const int before = w.cues();
    w.slider().setValue(11);
    EXPECT_EQ(w.cues(), before + 1);
    EXPECT_EQ(w.record(3).Product_Price, 7);
    EXPECT_EQ(w.slot(3, 3).PriceLableTxt->text, "$7");
}

// The slider takes the product's bounds, and a step never goes past them.
TEST(PriceSetting, StepsStopAtTheSlidersBounds) {
    struct Case {
        int slot;
        float dragTo, step;
        int price;
    };
    for (const Case c :
         {Case{3, 16, 1, 16}, Case{3, 3, -1, 3}, Case{3, 10, 1, 11}, Case{2, 20, 1, 20}, Case{2, 3, -1, 3}}) {
        Pricing w;
        w.open(c.slot);
        const ProductData& p = w.record(w.d.priceId());
        EXPECT_EQ(w.slider().minValue(), static_cast<float>(p.Product_MinValue));
        EXPECT_EQ(w.slider().maxValue(), static_cast<float>(p.Product_MaxValue));
        w.slider().dragTo(c.dragTo);
        w.d.ProductPriceChange(c.step);
        EXPECT_EQ(p.Product_Price, c.price) << "slot " << c.slot << " from " << c.dragTo;
        EXPECT_EQ(w.slot(3, c.slot).PriceLableTxt->text, "$" + std::to_string(c.price));
    }
}

// Grove Booster costs 5. The mark shows above a profit of 5; closing offers a video from 6, and
// hides the mark whether or not a video can play. A loss leaves the mark as it was.
TEST(PriceSetting, ProfitColourVideoMarkAndTheOfferOnClosing) {
    struct Case {
        bool online;
        int firstPrice, price;
        Vec4 colour;
        bool iconBeforeClosing, video, iconAfterClosing;
    };
    for (const Case c :
         {Case{true, 5, 10, kGreen, false, false, false}, Case{true, 5, 11, kGreen, true, true, false},
          Case{false, 5, 11, kGreen, true, false, false}, Case{true, 11, 4, kRed, true, false, true},
          Case{true, 5, 4, kRed, false, false, false}}) {
        Pricing w(c.online);
        w.open(3);
        w.slider().dragTo(static_cast<float>(c.firstPrice));
        w.slider().dragTo(static_cast<float>(c.price));
        const std::string at = "price " + std::to_string(c.price) + " after " + std::to_string(c.firstPrice);
        EXPECT_EQ(w.d.ProfitTxt->colour, c.colour) << at;
        EXPECT_EQ(w.iconShown(), c.iconBeforeClosing) << at;
        w.runtime().log().clear();
        w.d.ClosePricePanel();
        EXPECT_EQ(w.videoOffered(), c.video) << at;
        EXPECT_EQ(w.iconShown(), c.iconAfterClosing) << at;
    }
    Pricing w;
    w.open(3);
    w.slider().dragTo(4);
    EXPECT_EQ(w.d.ProfitTxt->text, "$ -1.00");
}

// Left where the last product put it, the slider would make the first step add to that value.
TEST(PriceSetting, OpeningShowsTheSliderAtTheProductsOwnPriceWithoutChangingIt) {
    Pricing w;
    w.open(3);
    w.slider().dragTo(16);
    w.close();
    const int cues = w.cues();
    w.open(2);
    EXPECT_EQ(w.slider().value(), 9);
    EXPECT_EQ(w.cues(), cues);  // nothing was committed
    EXPECT_EQ(w.record(3).Product_Price, 16);
    EXPECT_EQ(w.record(4).Product_Price, 9);
    w.d.ProductPriceChange(1);
    EXPECT_EQ(w.record(4).Product_Price, 10);
    EXPECT_EQ(w.record(3).Product_Price, 16);
}

TEST(PriceSetting, WhileThePanelIsOpenAnotherLabelDoesNotChangeTheProductPriced) {
    Pricing w;
    w.open(3);
    w.aim(w.label(3, 2), w.before(3));
    EXPECT_EQ(w.d.priceId(), 3);
    EXPECT_FALSE(w.d.SetPriceBtn->activeSelf());
    w.d.ProductPriceChange(1);
    EXPECT_EQ(w.record(3).Product_Price, 8);
    EXPECT_EQ(w.record(4).Product_Price, 9);
    w.close();
    w.aim(w.label(3, 2), w.before(3));
    EXPECT_EQ(w.d.priceId(), 4);
    EXPECT_TRUE(w.d.SetPriceBtn->activeSelf());
}

TEST(PriceSetting, TheFirstUseOfThePanelIsSaved) {
    Pricing w;
    SavedSettings& settings = w.runtime().service<SavedSettings>();
    EXPECT_EQ(settings.getInt(keys::setprice.name), 0);
    w.open(3);
    EXPECT_EQ(settings.getInt(keys::setprice.name), 1);
}

}  // namespace
}  // namespace cardgame::testing
