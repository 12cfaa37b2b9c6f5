#pragma once

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "pricePanel" section of store.json: the price panel over the store, and the step of its step
// buttons.
struct PricePanelContent {
    // Box, and on it: ProductTitle, ProductImg, the captions CostLabel, MarketLabel, PriceLabel and
    // ProfitLabel, their values CostTxt, MarketValueTxt, PriceTxt and ProfitTxt, the ProfitVideoIcon
    // with its VideoLabel, the slider ValueSlider (its track) with Fill and Handle, the MinusBtn and
    // PlusBtn, the ConfirmBtn and the CloseBtn.
    PanelSpec panel;
    int step = 1;
};

PricePanelContent readPricePanelContent(const ContentNode& panel);

// The SetPricePanel, hidden, wired to the controller's price operations: the aim's price button opens
// it on the aimed product, the slider's press and release arm and disarm its commits, the step
// buttons move it by the step, and the confirm and close controls hide it.
void buildPricePanel(StoreContext& store);

}  // namespace cardgame
