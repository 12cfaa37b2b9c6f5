#pragma once

namespace cardgame {
class Runtime;
}

namespace cardgame::client {

// The client's smoke-test scene: one mesh of every built-in shape under a lit, blended sky, an outlined
// mesh and widgets at fixed places, seen from a fixed camera. Only windowed builds have it, at a build
// index of its own that no game scene uses.
inline constexpr int kTestSceneIndex = 99;

void buildTestScene(Runtime& runtime);
// Puts it into the runtime's scene list at kTestSceneIndex, and the room scene (ClientRoomScene.h) at
// its own index.
void addTestScene(Runtime& runtime);

}  // namespace cardgame::client
