#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "puzzle/SortPosition.h"

namespace cardgame {

struct SolverResult {
    bool solved = false;
    std::vector<SortMove> moves;  // shortest, as taps on the level's own stack indices
    size_t states = 0;            // distinct positions looked at
    bool gaveUp = false;          // the state budget ran out before an answer
};

// Breadth-first search over positions, merging positions that differ only in the order of stacks.
SolverResult solveLevel(const SortPosition& start, size_t maxStates = 2'000'000);

}  // namespace cardgame
