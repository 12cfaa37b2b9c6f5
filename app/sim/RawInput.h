#pragma once

// The raw input commands of a recording, played into a run: the scenario runner plays them into its
// session's run, `cardgame play --replay` into the window's.

#include "sim/Command.h"

namespace cardgame {
class Runtime;
}

namespace cardgame::sim {

void play(Runtime& runtime, const cmd::PointerDown& c);
void play(Runtime& runtime, const cmd::PointerMove& c);
void play(Runtime& runtime, const cmd::PointerUp& c);
void play(Runtime& runtime, const cmd::Wheel& c);
void play(Runtime& runtime, const cmd::KeyDown& c);
void play(Runtime& runtime, const cmd::KeyUp& c);
void play(Runtime& runtime, const cmd::TextInput& c);
void play(Runtime& runtime, const cmd::ScreenSize& c);

}  // namespace cardgame::sim
