#include "store/DayLedger.h"

#include <gtest/gtest.h>

#include <climits>

#include "store/TimeManager.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

struct LedgerWorld {
    World world;
    TimeManager& clock = world.object("Clock").addComponent<TimeManager>();
    DayLedger& ledger = world.object("DayLedger").addComponent<DayLedger>();

    LedgerWorld() { ledger.clock = Ref<TimeManager>(clock); }
};

TEST(DayLedger, SumsTheDaysSalesAndOrdersByHourOfTheStoresClock) {
    LedgerWorld w;
    ASSERT_EQ(DayLedger::instance(w.world.runtime()), Ref<DayLedger>(w.ledger));
    w.ledger.RecordSale(30, 3, true);  // at the clock's first hour, 5 o'clock
    w.clock.setHours(14);
    w.ledger.RecordSale(50, 2, false);
    w.ledger.RecordSale(20, 1, true);
    w.ledger.RecordStockOrder(64);
    w.clock.setHours(23);
    w.ledger.RecordStockOrder(0);  // a refused order takes nothing

    const DayLedger& l = w.ledger;
    EXPECT_EQ(l.cashCustomers, 2);
    EXPECT_EQ(l.cardCustomers, 1);
    EXPECT_EQ(l.customers(), 3);
    EXPECT_EQ(l.productsSold, 6);
    EXPECT_EQ(l.revenue, 100);
    EXPECT_EQ(l.stockSpent, 64);
    EXPECT_EQ(l.profit(), 36);
    EXPECT_EQ(l.hourText(), "0,0,0,0,0,30,0,0,0,0,0,0,0,0,70,0,0,0,0,0,0,0,0,0");

    w.ledger.NewDay();
    EXPECT_EQ(l.customers() + l.productsSold + l.revenue + l.stockSpent, 0);
    EXPECT_EQ(l.hourText(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

// Hour buckets follow the clock round midnight; a huge bill saturates instead of wrapping negative.
TEST(DayLedger, CountsPastMidnightAndNeverWrapsItsSums) {
    LedgerWorld w;
    w.clock.setHours(23);
    w.world.run(61);  // the clock turns to 0 o'clock
    ASSERT_EQ(w.clock.Hours(), 0);
    w.ledger.RecordSale(INT_MAX, 1, false);
    w.ledger.RecordSale(5, 1, false);
    EXPECT_EQ(w.ledger.revenue, INT_MAX);
    EXPECT_EQ(w.ledger.salesByHour[0], INT_MAX);
    EXPECT_EQ(w.ledger.cardCustomers, 2);
}

}  // namespace
}  // namespace cardgame::testing
