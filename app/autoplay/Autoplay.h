#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/scene/Runtime.h"

namespace cardgame::autoplay {

struct AutoplayOptions {
    // The day ends once this many customers have come in and each is served or gone, or after
    // `seconds` of game time, whichever comes first. Longer than a day, `seconds` is played as day
    // after day (closed, ended and the next one opened) until the store has been open that long.
    std::optional<int> customers;
    std::optional<double> seconds;
    // A first visit: the bot goes through the guide's intro panels and its tasks, in their order.
    bool fresh = false;
    // Every this many seconds of game time, a line of what the run holds (objects, components,
    // tweens, delayed calls, memory) is printed, for a long run to show that nothing piles up.
    std::optional<double> reportEvery;
};

class StoreDay;

// Plays a store day by itself through the player's controls: call `beforeFrame` before each frame of
// the runtime (headless or in the window) until `finished`, then `report`.
class Autoplay {
  public:
    Autoplay(Runtime& runtime, AutoplayOptions options);
    ~Autoplay();

    void beforeFrame();
    bool finished() const;
    // Prints what the day came to, whether its checks held, and last the end state's hash; 0 when the
    // day went right.
    int report(std::ostream& out);

    // The build index of the store, where the day is played.
    static int storeScene();
    // The bot plays a day of a store opened before: the first visit's guide is over.
    static void asReturningPlayer(Runtime& runtime);
    // Loads the store and plays the day to its end on the virtual clock.
    static int runHeadless(Runtime& runtime, AutoplayOptions options, std::ostream& out);

  private:
    std::unique_ptr<StoreDay> day_;
};

}  // namespace cardgame::autoplay
