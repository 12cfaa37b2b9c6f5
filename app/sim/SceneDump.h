#pragma once

#include <ostream>

namespace cardgame {
class Runtime;
}

namespace cardgame::sim {

// Prints the loaded scene as a tree: each object's path, active flag, tag and position, its
// components with their registered fields and values and their registered operations, and what
// buttons and scene events are bound to. It is how a script's author learns the names to use.
void dumpScene(Runtime& runtime, std::ostream& out);

}  // namespace cardgame::sim
