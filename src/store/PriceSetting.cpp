// The interaction controller's price panel: one selling price per product, set with a slider and step
// buttons against the product's cost and market value, shown at once on every shelf label.

#include <algorithm>
#include <string>

#include "ads/Ads_Manager.h"
#include "core/GameManager.h"
#include "core/Prefs.h"
#include "core/SettingKeys.h"
#include "platform/device/Reachability.h"
#include "store/DetectCollision.h"
#include "store/Placement.h"
#include "tutorial/Tutorial.h"

namespace cardgame {

namespace {

constexpr Vec4 kLossColour{1, 0, 0, 1};
constexpr Vec4 kProfitColour{0, 1, 0, 1};

// "$ 12.00", and "$ -1.00" for a loss.
std::string panelMoney(int amount) {
    return "$ " + std::to_string(amount) + ".00";
}

void write(const Ref<Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// A slider value as a price: toward zero, so 12.9 is 12.
int truncated(float value) {
    return static_cast<int>(value);
}

}  // namespace

void DetectCollision::describePriceSetting(TypeBuilder<DetectCollision>& t) {
    t.field("SetValue", &DetectCollision::SetValue);
    t.field("ProductImg", &DetectCollision::ProductImg);
    t.field("ProductTitle", &DetectCollision::ProductTitle);
    t.field("PriceTxt", &DetectCollision::PriceTxt);
    t.field("CostTxt", &DetectCollision::CostTxt);
    t.field("ProfitTxt", &DetectCollision::ProfitTxt);
    t.field("MarketValueTxt", &DetectCollision::MarketValueTxt);
    t.field("ValueSlider", &DetectCollision::ValueSlider);
    t.field("ProfitVideoIcon", &DetectCollision::ProfitVideoIcon);
    t.field("mediation", &DetectCollision::mediation);
    t.operation("OpenPricePanel", &DetectCollision::OpenPricePanel);
    t.operation("UpdateValue", &DetectCollision::UpdateValue);
    t.operation("SetProductPrice", &DetectCollision::SetProductPrice);
    t.operation("SetBoolValue", &DetectCollision::SetBoolValue);
    t.operation("ProductPriceChange", &DetectCollision::ProductPriceChange);
    t.operation("NextTaskOnPriceSet", &DetectCollision::NextTaskOnPriceSet);
    t.operation("ToggleShop", &DetectCollision::ToggleShop);
    t.operation("ClosePricePanel", &DetectCollision::ClosePricePanel);
    t.operation("PriceReward", &DetectCollision::PriceReward);
}

// The slider starts at the shown product's price: left where another product put it, the first
// step would add to that product's value.
void DetectCollision::OpenPricePanel() {
    ProductData* record = productRecord(setPriceId);
    if (!SetPricePanel || !record) return;
    SetPricePanel->setActive(true);
    if (SetPriceBtn) SetPriceBtn->setActive(false);
    SetValue = false;
    fitSlider(*record);
    UpdateValue();
}

void DetectCollision::UpdateValue() {
    ProductData* p = productRecord(setPriceId);
    if (!p) return;
    if (readSetting(runtime(), keys::setprice) == 0) {
        if (const Ref<Tutorial> tutorial = Tutorial::instance(runtime())) {
            tutorial->SetPrice();
            tutorial->DisableTutorial();
        }
        writeSetting(runtime(), keys::setprice, 1);
    }
    write(ProductTitle, p->ProductName);
    if (ProductImg) ProductImg->setSprite(p->Product_Img);
    write(CostTxt, panelMoney(p->Product_Cost));
    write(MarketValueTxt, panelMoney(p->Product_MarketValue));
    if (ValueSlider) {
        ValueSlider->setMinValue(static_cast<float>(p->Product_MinValue));
        ValueSlider->setMaxValue(static_cast<float>(p->Product_MaxValue));
    }
    write(PriceTxt, panelMoney(p->Product_Price));
    p->Product_Profit = p->Product_Price - p->Product_Cost;
    write(ProfitTxt, panelMoney(p->Product_Profit));
    // A loss leaves the video mark as it was.
    if (p->Product_Profit < 0) {
        if (ProfitTxt) ProfitTxt->setColour(kLossColour);
    } else {
        if (ProfitTxt) ProfitTxt->setColour(kProfitColour);
        if (ProfitVideoIcon) ProfitVideoIcon->setActive(p->Product_Profit > kProfitVideoIcon);
    }
    for (const Ref<Placement>& slot : runtime().findObjectsOfType<Placement>()) slot->CheckStatus();
}

void DetectCollision::SetProductPrice() {
    playPriceCue();
    if (!SetValue || !ValueSlider) return;
    ProductData* p = productRecord(setPriceId);
    if (!p) return;
    p->Product_Price = truncated(ValueSlider->value());
    UpdateValue();
}

void DetectCollision::ProductPriceChange(float val) {
    playPriceCue();
    ProductData* p = productRecord(setPriceId);
    if (!ValueSlider || !p) return;
    ValueSlider->setValueWithoutNotify(ValueSlider->value() + val);
    p->Product_Price = truncated(ValueSlider->value());
    UpdateValue();
}

void DetectCollision::NextTaskOnPriceSet() {
    invoke("ToggleShop", kToggleShopSeconds);
}

void DetectCollision::ToggleShop() {
    // Only until the sign has been used once; afterwards a price set never moves the player.
    const Ref<Tutorial> tutorial = Tutorial::instance(runtime());
    if (!tutorial || readSetting(runtime(), keys::setShop) != 0) return;
    tutorial->ShowTutorial("Toggle the Shop Open!");
    tutorial->LookTowardsNext(tutorial->LookShopStatus);
}

void DetectCollision::ClosePricePanel() {
    const ProductData* p = productRecord(setPriceId);
    if (!p || p->Product_Profit < kProfitVideoOffer) return;
    if (ProfitVideoIcon) ProfitVideoIcon->setActive(false);
    if (!mediation) mediation = Ads_Manager::instance(runtime());
    if (mediation && runtime().service<Reachability>().reachable()) {
        Ref<DetectCollision> self(this);
        mediation->ShowRewardedVideo([self] {
            if (self) self->PriceReward();
        });
    }
}

// Widening the bounds first keeps the value from being pulled inside the old ones (which would
// raise the change event); the price always lies within its own bounds.
void DetectCollision::fitSlider(const ProductData& record) {
    if (!ValueSlider) return;
    Slider& slider = *ValueSlider;
    const auto low = static_cast<float>(record.Product_MinValue);
    const auto high = static_cast<float>(record.Product_MaxValue);
    slider.setMinValue(std::min(low, slider.minValue()));
    slider.setMaxValue(std::max(high, slider.maxValue()));
    slider.setValueWithoutNotify(static_cast<float>(record.Product_Price));
    slider.setMinValue(low);
    slider.setMaxValue(high);
}

void DetectCollision::playPriceCue() {
    if (gameManager && gameManager->PriceAdjstFx) gameManager->PriceAdjstFx->play();
}

}  // namespace cardgame
