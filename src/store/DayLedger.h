#pragma once

#include <array>
#include <string>

#include "platform/scene/Runtime.h"

namespace cardgame {

class TimeManager;

// The figures of the store's current day, kept for the scene only: who was served and how they paid,
// what was sold and for how much, and what the order desk was paid. The counter records each sale
// when its payment goes into the cash, the order desk each order it pays for; the day's summary reads
// them and starts a fresh day.
class DayLedger : public Component {
  public:
    static constexpr int kHours = 24;

    int cashCustomers = 0;
    int cardCustomers = 0;
    int productsSold = 0;
    int revenue = 0;
    int stockSpent = 0;
    // Revenue by the hour of the store's clock that each sale was paid in.
    std::array<int, kHours> salesByHour{};
    // The store's clock; without one every sale counts in its first hour.
    Ref<TimeManager> clock;

    static void describe(TypeBuilder<DayLedger>& t);
    // The ledger of the loaded store, or null.
    static Ref<DayLedger> instance(Runtime& runtime);

    void awake() override;

    int customers() const { return cashCustomers + cardCustomers; }
    int profit() const { return revenue - stockSpent; }
    // "0,0,0,0,0,120,..." : the hour buckets, midnight first.
    std::string hourText() const;

    // A customer's bill paid into the cash, for `products` scanned products.
    void RecordSale(int bill, int products, bool cash);
    // What the order desk took from the cash for an order.
    void RecordStockOrder(int amount);
    // Every figure back to zero.
    void NewDay();

  private:
    int hourNow() const;
};

}  // namespace cardgame
