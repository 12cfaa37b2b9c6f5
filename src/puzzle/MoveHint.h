#pragma once

#include <vector>

#include "platform/scene/Runtime.h"
#include "puzzle/SortPosition.h"

namespace cardgame {

class Container;
class GameManager_Nuts;

// The hint button: finds the next move of a shortest solution from the position on the table and
// makes the two stacks of that move pulse. Free and unlimited; it only shows, the player still taps.
class MoveHint : public Component {
  public:
    Ref<GameManager_Nuts> gameManager;
    float pulseScale = 1.25f;
    float pulseTime = 0.25f;
    int pulses = 3;
    // The stacks of the last hint, as indices into the level's stacks; -1 before any.
    int hintFrom = -1;
    int hintTo = -1;

    static void describe(TypeBuilder<MoveHint>& t);

    void start() override;

    void ShowHint();

  private:
    bool planFrom(const SortPosition& now);
    void pulse(const Container& container);

    // The last solution and the position it starts from: while the player follows it, the next
    // hint is read off it instead of solving again.
    SortPosition planStart_;
    std::vector<SortMove> plan_;
    size_t planStep_ = 0;
};

}  // namespace cardgame
