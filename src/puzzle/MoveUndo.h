#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

class Container;
class GameManager_Nuts;
class Player;

// The undo button: takes back the last move of the level being played. Every accepted drop records
// the table as it was; an undo flies the moved pieces back, opens a stack the move had completed, and
// hands the level back to the player. Free and unlimited, back to the level's start; a win, once
// counted, is not undone, and a new level starts with no history.
class MoveUndo : public Component {
  public:
    Ref<GameManager_Nuts> gameManager;
    float flightTime = 0.25f;

    static void describe(TypeBuilder<MoveUndo>& t);

    void start() override;

    // Called by a stack as it accepts a drop, before anything has changed hands.
    void Record(const Ref<GameObject>& level);
    void Undo();

    int steps() const { return static_cast<int>(history_.size()); }

  private:
    struct StackState {
        std::vector<Ref<GameObject>> pieces;  // bottom to top
        bool isClear = false;
        Vec3 stackLocalPosition{0};
    };
    struct Table {
        std::vector<StackState> stacks;
        int clearStackCount = 0;
    };

    void restore(Container& container, const StackState& state);
    void reopen(Container& container, const StackState& state);
    void fly(Container& container, const Ref<GameObject>& piece, int index);
    void landed();

    Ref<GameObject> level_;  // the level the history belongs to
    std::vector<Table> history_;
    Ref<Player> player_;
    int flying_ = 0;
};

}  // namespace cardgame
