#pragma once

#include <vector>

#include "platform/scene/Runtime.h"
#include "puzzle/SortPosition.h"

namespace cardgame {

class Container;
class Player;

// The stacks of the level being played, in the order the level lays them out, and the position
// they hold now, as the solver sees it.
std::vector<Ref<Container>> levelStacks(const Ref<GameObject>& level);
SortPosition currentPosition(const Player& player, const std::vector<Ref<Container>>& stacks);

// Nothing is lifted, flying or settling: a move, a hint or an undo may start.
bool levelAtRest(const Player& player, const std::vector<Ref<Container>>& stacks);

}  // namespace cardgame
