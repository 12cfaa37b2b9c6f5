#include "scenes/StoreDaySummaryScene.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "scenes/StoreScene.h"
#include "store/DayLedger.h"
#include "store/TimeManager.h"

namespace cardgame {

namespace {
// Hour of the clock, bill, products, paid in cash.
struct Sale {
    int hour, bill, products;
    bool cash;
};
constexpr Sale kDay[] = {{8, 24, 2, true},  {9, 58, 4, false},  {11, 16, 1, true}, {12, 90, 5, false},
                         {12, 35, 3, true}, {14, 47, 2, true},  {15, 120, 6, false}, {17, 32, 2, true},
                         {18, 66, 4, false}, {19, 28, 1, true}, {21, 12, 1, true}};
}  // namespace

void buildStoreDaySummaryScene(Runtime& runtime) {
    buildStoreScene(runtime);
    const Ref<DayLedger> ledger = runtime.findObjectOfType<DayLedger>();
    if (!ledger) return;
    Runtime* run = &runtime;
    runtime.scheduler().schedule(ledger->handle(), "EndTheDay", 0.3, [run, ledger] {
        if (!ledger || !ledger->clock) return;
        ledger->RecordStockOrder(96);
        for (const Sale& sale : kDay) {
            ledger->clock->setHours(sale.hour);
            ledger->RecordSale(sale.bill, sale.products, sale.cash);
        }
        ledger->clock->setHours(22);
        if (const Ref<GameObject> endDay = run->findByName("EndDayButton"))
            endDay->getComponent<Button>()->click();
    });
}

}  // namespace cardgame
