#pragma once

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "daySummary" section of store.json: the panel that ends the day.
struct DaySummaryContent {
    // Box, and on it: Title; the captions CustomersLabel, ProductsLabel, RevenueLabel, SpentLabel,
    // DayProfitLabel and LevelLabel with their values CustomersTxt, ProductsTxt, RevenueTxt, SpentTxt,
    // DayProfitTxt and LevelTxt; the level bar LevelBarBack with LevelBar over it; the chart's caption
    // ChartTitle and BestHourTxt; the Chart's area; HourLabel, the look of the hour numbers under the
    // chart (placed by the builder); and the CloseButton.
    PanelSpec panel;
    Vec4 barColour{0.3f, 0.8f, 0.4f, 1};
    float barGap = 6;        // canvas units between two hours' bars and at the chart's ends
    int hourLabelEvery = 6;  // an hour number under every this many bars, from midnight
};

DaySummaryContent readDaySummaryContent(const ContentNode& summary);

// The day's ledger (`DayLedger`, on the store's clock) and its panel (`DaySummaryPanel`), hidden: the
// HUD's end-of-day button opens the panel, and its close button starts the next day.
void buildDaySummary(StoreContext& store);

}  // namespace cardgame
