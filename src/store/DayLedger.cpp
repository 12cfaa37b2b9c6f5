#include "store/DayLedger.h"

#include <algorithm>

#include "platform/core/Saturating.h"
#include "platform/scene/Singleton.h"
#include "store/TimeManager.h"

namespace cardgame {

void DayLedger::describe(TypeBuilder<DayLedger>& t) {
    t.name("DayLedger");
    t.field("cashCustomers", &DayLedger::cashCustomers);
    t.field("cardCustomers", &DayLedger::cardCustomers);
    t.field("productsSold", &DayLedger::productsSold);
    t.field("revenue", &DayLedger::revenue);
    t.field("stockSpent", &DayLedger::stockSpent);
    t.field("customers", [](const DayLedger& l) { return l.customers(); });
    t.field("profit", [](const DayLedger& l) { return l.profit(); });
    t.field("salesByHour", [](const DayLedger& l) { return l.hourText(); });
    t.operation("NewDay", &DayLedger::NewDay);
}

Ref<DayLedger> DayLedger::instance(Runtime& runtime) {
    return instanceOf<DayLedger>(runtime);
}

// ---- lifecycle ----

// Each store scene keeps its own day: a reloaded store replaces the ledger of the last one.
void DayLedger::awake() {
    claim(*this);
}

// ---- operations ----

std::string DayLedger::hourText() const {
    std::string text;
    for (int h = 0; h < kHours; ++h) {
        if (h > 0) text += ',';
        text += std::to_string(salesByHour[static_cast<size_t>(h)]);
    }
    return text;
}

void DayLedger::RecordSale(int bill, int products, bool cash) {
    if (bill < 0 || products < 0) return;
    int& served = cash ? cashCustomers : cardCustomers;
    served = saturatingAdd(served, 1);
    productsSold = saturatingAdd(productsSold, products);
    revenue = saturatingAdd(revenue, bill);
    int& hour = salesByHour[static_cast<size_t>(hourNow())];
    hour = saturatingAdd(hour, bill);
}

void DayLedger::RecordStockOrder(int amount) {
    if (amount > 0) stockSpent = saturatingAdd(stockSpent, amount);
}

void DayLedger::NewDay() {
    cashCustomers = cardCustomers = productsSold = revenue = stockSpent = 0;
    salesByHour.fill(0);
}

int DayLedger::hourNow() const {
    const int hour = clock ? clock->Hours() : TimeManager::kStartHour;
    return std::clamp(hour, 0, kHours - 1);
}

}  // namespace cardgame
