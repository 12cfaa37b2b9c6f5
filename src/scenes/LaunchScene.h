#pragma once

namespace cardgame {
class Runtime;
// Build index 0: the consent panel or the splash, then the main menu.
void buildLaunchScene(Runtime& runtime);
}  // namespace cardgame
