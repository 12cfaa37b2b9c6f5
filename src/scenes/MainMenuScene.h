#pragma once

namespace cardgame {
class Runtime;
// Build index 1: the main menu with its two modes and a settings panel.
void buildMainMenuScene(Runtime& runtime);
}  // namespace cardgame
