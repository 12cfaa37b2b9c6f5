#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Cashier.h"
#include "autoplay/DayChecks.h"
#include "autoplay/ScreenReader.h"
#include "autoplay/Skills.h"
#include "autoplay/TaskList.h"

namespace cardgame::autoplay {

// The day's plan as a player would play it: stock the shelves from the boxes waiting at the delivery
// point, set the prices, open the sign, serve every customer at the counter, re-order when the
// shelves run low, and close at the end.
class StoreDay {
  public:
    StoreDay(Runtime& runtime, AutoplayOptions options);

    void beforeFrame();
    bool finished() const { return finished_; }
    int report(std::ostream& out);

  private:
    void plan();
    void planStocking();
    void planBox(const Ref<GameObject>& box);
    void planCarry(int product);
    void planFilling(int productId);
    void planBinning();
    TaskList::Task placeAll();
    void planClosing();
    void planSignTurn();
    void planDayEnd();
    void planNextDay();
    // How long this day stays open: a day at most, and no longer than the run has left.
    double openFor() const;
    // One look at the counter from behind it: the next move of a sale, or stepping out to close,
    // re-order or end the day.
    TaskList::Task serve();
    void planPrices();
    void planSign();
    void planOrder();
    void planDay();
    void fail(const std::string& why);
    void checkSummary();
    bool playIntro();
    long displayedCash() const;
    bool dayOver() const;
    int stockOnShelves() const;
    bool slotFor(int productId) const;

    Runtime& runtime_;
    AutoplayOptions options_;
    ScreenReader screen_;
    Skills skills_;
    TaskList tasks_;
    DayChecks checks_;
    Cashier cashier_;
    bool started_ = false;
    bool finished_ = false;
    std::optional<std::string> failure_;
    double startedAt_ = 0;
    int orders_ = 0;  // today's
    // The days before this one: how long the store was open, what was ordered and billed, and what
    // did not hold at their ends.
    int day_ = 1;
    double openBefore_ = 0;
    int ordersBefore_ = 0;
    long orderedBefore_ = 0;
    long billedBefore_ = 0;
    long firstCash_ = 0;
    std::vector<std::string> brokenBefore_;
    bool closing_ = false;
    bool introDone_ = false;
    std::set<int> stocked_;      // products the day's boxes held
    std::set<int> everStocked_;  // and every day's before
    double nextLook_ = 0;
};

}  // namespace cardgame::autoplay
