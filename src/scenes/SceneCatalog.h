#pragma once

namespace cardgame {

class Runtime;

// Puts every scene of the build into the runtime's scene list, by build index.
void registerScenes(Runtime& runtime);

}  // namespace cardgame
