#pragma once

namespace cardgame {
class Runtime;
// Build index 3: the sort puzzle's nut series, in portrait.
void buildNutsPuzzleScene(Runtime& runtime);
// Build index 4: the sort puzzle's cube series, in portrait.
void buildCubePuzzleScene(Runtime& runtime);
}  // namespace cardgame
