#pragma once

namespace cardgame {

class Runtime;

// A small scene that exercises the runtime: a spinning marker and a blinking light.
void buildDemoScene(Runtime& runtime);

}  // namespace cardgame
