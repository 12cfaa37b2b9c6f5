#pragma once

#include <string>

#include "platform/scene/Runtime.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/LevelTemplate.h"

namespace cardgame {

// Lays out the scene objects of one level: its stacks in rows, each a Container with its slots, its
// hover point, its collider and its visuals for both series, the pieces made of primitives, the
// level's Player and its backdrop. The result is a template (never awake) to instantiate.
//
// In the nut series a stack's own frame has its Z axis along the bolt (its container is turned so),
// which makes the stack's 25-degree turn at start a twist about the bolt; in the cube series the
// frame is upright (Y up, Z away from the camera).
GameObject& makeLevelTemplate(Runtime& runtime, const LevelTemplate& level, PuzzleSeries series,
                              std::string name);

// Registers the resource loaders for "Levels/Level N" and "Levels_Cube/Level N", reading the level
// files under `assetsDir`. A path with no file gives no template; a malformed file throws ContentError.
void addLevelLoaders(Runtime& runtime, const std::filesystem::path& assetsDir);

// How many level files a series has, numbered from 1 without gaps.
int countLevelFiles(const std::filesystem::path& assetsDir, PuzzleSeries series);

}  // namespace cardgame
