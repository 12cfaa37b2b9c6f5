#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autoplay/DayChecks.h"
#include "autoplay/ScreenReader.h"
#include "autoplay/Skills.h"
#include "autoplay/TaskList.h"

namespace cardgame::autoplay {

// The bot's part behind the checkout counter: step in, scan what the customer lays down, take the
// note or card held out, lay out the change in notes chosen from the displayed amounts or key the
// displayed bill into the card machine, and step out again. A displayed amount that does not add up
// fails the day.
class Cashier {
  public:
    Cashier(Runtime& runtime, ScreenReader& screen, Skills& skills, TaskList& tasks, DayChecks& checks,
            std::function<void(const std::string&)> fail);

    // Whether this store has a counter to serve at.
    bool counterHere() const;
    // Plans the walk to the counter and the step behind it.
    void planStepIn();
    void planStepOut();
    // The counter's state as the player sees it: a sale is going on (a product, a payment or a bill
    // showing).
    bool saleGoingOn() const;
    // Plans the next move of a sale when there is one to make; false when there is nothing to do.
    bool planNextMove();

    // The notes, largest first, that make the change exactly (in whole dollars).
    static std::vector<int> notesFor(long changeCents);

  private:
    std::vector<Ref<GameObject>> productsOnCounter() const;
    Ref<GameObject> paymentHeldOut() const;
    Ref<GameObject> customerAtCounter() const;
    void planCash();
    void planChange(long change, bool recount);
    void planCard();
    void planSettled(long billCents, const std::string& shownAtEnd);

    Runtime& runtime_;
    ScreenReader& screen_;
    Skills& skills_;
    TaskList& tasks_;
    DayChecks& checks_;
    std::function<void(const std::string&)> fail_;
    Ref<GameObject> customer_;  // who held out the payment
    Ref<GameObject> lastScanned_;
    int scans_ = 0;  // taps on it in a row
};

}  // namespace cardgame::autoplay
