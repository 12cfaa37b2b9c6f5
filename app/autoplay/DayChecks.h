#pragma once

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Runtime.h"

namespace cardgame::autoplay {

// What must hold at the end of every autoplayed day, watched frame by frame: the store's cash at the
// end is its cash at the start less what was ordered plus what was billed (all as displayed); every
// customer who came in was served, is in the queue or left with nothing; nobody stood still for over
// a minute but at its place in the queue or at the counter; and no customer in the queue took over a
// minute to reach its place there.
// A displayed amount of cents as the store writes money: "$12.50", "-$2.00".
std::string money(long cents);

class DayChecks {
  public:
    static constexpr double kLongestStandstill = 60;

    void start(long cashCents) { startCash_ = cashCents; }
    // The next day starts from this cash with nothing ordered or billed yet; those who left are no
    // longer watched, those still in the store are watched on. Read `broken` for the day before.
    void newDay(long cashCents);
    void ordered(long cents) { orders_ += cents; }
    void billed(long cents) { bills_ += cents; }
    void served(const Ref<GameObject>& customer);

    // Once a frame: who is in the store, and where.
    void observe(Runtime& runtime);
    // Every customer who came in is served, in the queue or gone.
    bool settled(Runtime& runtime) const;
    // Every customer who came in is served or gone: nobody is left to serve.
    bool allServedOrGone() const;
    // Customers who came in since the first day started.
    int customersSeen() const { return customersCounted_; }
    long startCash() const { return startCash_; }
    long orders() const { return orders_; }
    long bills() const { return bills_; }

    // What does not hold, one line each; empty when all of it does.
    std::vector<std::string> broken(Runtime& runtime, long endCashCents) const;

  private:
    struct Watched {
        Ref<GameObject> object;
        std::string kind;
        int number = 0;  // in the order they came
        Vec3 lastPlace{0};
        double stillSince = 0;
        double longestStill = 0;
        double onTheWaySince = 0;  // in the queue, not yet at its place
        double longestOnTheWay = 0;
        bool carried = false;  // held products when last seen
        bool gone = false;
        bool servedHere = false;
    };

    Watched* watched(const GameObject& object);

    std::vector<Watched> customers_;
    std::vector<Watched> others_;
    int customersCounted_ = 0;
    int othersCounted_ = 0;
    long startCash_ = 0;
    long orders_ = 0;
    long bills_ = 0;
};

}  // namespace cardgame::autoplay
