#pragma once

namespace cardgame {
class Runtime;
// The puzzle's mode selection screen: three series and a loading bar. It loads build indices 2, 3 and
// 4 for its series, a list of its own that the game's main flow does not share, so no build index of
// the game's scene list builds it.
void buildModeSelectionScene(Runtime& runtime);
}  // namespace cardgame
