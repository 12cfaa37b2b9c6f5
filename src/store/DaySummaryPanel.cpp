#include "store/DaySummaryPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "store/DayLedger.h"

namespace cardgame {

namespace {
std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

void DaySummaryPanel::describe(TypeBuilder<DaySummaryPanel>& t) {
    t.name("DaySummaryPanel");
    t.field("panel", &DaySummaryPanel::panel);
    t.field("TitleTxt", &DaySummaryPanel::TitleTxt);
    t.field("CustomersTxt", &DaySummaryPanel::CustomersTxt);
    t.field("ProductsTxt", &DaySummaryPanel::ProductsTxt);
    t.field("RevenueTxt", &DaySummaryPanel::RevenueTxt);
    t.field("SpentTxt", &DaySummaryPanel::SpentTxt);
    t.field("ProfitTxt", &DaySummaryPanel::ProfitTxt);
    t.field("LevelTxt", &DaySummaryPanel::LevelTxt);
    t.field("LevelBar", &DaySummaryPanel::LevelBar);
    t.field("BestHourTxt", &DaySummaryPanel::BestHourTxt);
    t.operation("Open", &DaySummaryPanel::Open);
    t.operation("Close", &DaySummaryPanel::Close);
}

// ---- operations ----

void DaySummaryPanel::Open() {
    if (!panel || panel->activeSelf()) return;
    writeFigures();
    writeLevel();
    drawChart();
    panel->setActive(true);
}

void DaySummaryPanel::Close() {
    if (!panel || !panel->activeSelf()) return;
    panel->setActive(false);
    if (ledger) ledger->NewDay();
    if (const Ref<GameManager> manager = GameManager::instance(runtime())) manager->UpdateDay();
}

std::string DaySummaryPanel::money(int amount) {
    const std::string digits = std::to_string(amount < 0 ? -static_cast<long long>(amount) : amount);
    return std::string(amount < 0 ? "-" : "") + "$ " + digits + ".00";
}

void DaySummaryPanel::writeFigures() {
    const Ref<GameManager> manager = GameManager::instance(runtime());
    if (TitleTxt && manager) TitleTxt->setText(GameManager::dayText(manager->day) + " is over");
    if (!ledger) return;
    const DayLedger& l = *ledger;
    if (CustomersTxt)
        CustomersTxt->setText(std::to_string(l.customers()) + " (" + std::to_string(l.cashCustomers) + " cash, " +
                              std::to_string(l.cardCustomers) + " card)");
    if (ProductsTxt) ProductsTxt->setText(std::to_string(l.productsSold));
    if (RevenueTxt) RevenueTxt->setText(money(l.revenue));
    if (SpentTxt) SpentTxt->setText(money(l.stockSpent));
    if (ProfitTxt) ProfitTxt->setText(money(l.profit()));
}

// The bar as the HUD shows it: the earned cash toward the next level (a remainder of a full level or
// more shows as a full bar).
void DaySummaryPanel::writeLevel() {
    const Ref<GameManager> manager = GameManager::instance(runtime());
    if (!manager) return;
    const int toward = std::clamp(manager->CashEarned, 0, GameManager::kCashPerLevel);
    if (LevelTxt)
        LevelTxt->setText("Store Level " + std::to_string(manager->storeLevel) + ": " + std::to_string(toward) +
                          " / " + std::to_string(GameManager::kCashPerLevel));
    if (LevelBar) LevelBar->setFillAmount(static_cast<float>(toward) / GameManager::kCashPerLevel);
}

void DaySummaryPanel::drawChart() {
    if (!ledger) return;
    const auto& hours = ledger->salesByHour;
    const auto best = std::max_element(hours.begin(), hours.end());
    for (size_t h = 0; h < hourBars.size() && h < hours.size(); ++h)
        if (hourBars[h])
            hourBars[h]->setFillAmount(*best > 0 ? static_cast<float>(hours[h]) / static_cast<float>(*best) : 0);
    if (!BestHourTxt) return;
    if (*best <= 0) {
        BestHourTxt->setText("No sales today");
        return;
    }
    const int hour = static_cast<int>(best - hours.begin());
    BestHourTxt->setText("Best hour " + twoDigits(hour) + ":00, " + money(*best));
}

}  // namespace cardgame
