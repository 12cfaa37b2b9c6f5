#pragma once

#include <optional>
#include <string>

#include "puzzle/LevelSolver.h"
#include "puzzle/LevelTemplate.h"

namespace cardgame {

enum class PuzzleSeries { Nuts, Cube };

struct GeneratedLevel {
    LevelTemplate level;
    SolverResult solution;
};

// The shipped levels, made from the level number alone: the same number always gives the same level.
// Levels 1 and 2 teach the two taps; after them the curve adds kinds and stacks, fills the stacks
// fuller and leaves fewer spare places. Every level is solved before it is returned.
GeneratedLevel generateLevel(PuzzleSeries series, int number);

const char* seriesFolder(PuzzleSeries series);  // "Levels" or "Levels_Cube"
int shippedLevelCount(PuzzleSeries series);

}  // namespace cardgame
