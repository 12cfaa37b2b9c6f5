#pragma once

#include "platform/scene/Runtime.h"
#include "scenes/SceneLinks.h"
#include "scenes/UiKit.h"
#include "scenes/puzzle/PuzzleContent.h"

namespace cardgame {

class GameManager_Nuts;
class ModeSelection;
struct PuzzleClips;

// What each part of a puzzle scene is built with. The scene runs its parts in order; the first ones
// make the camera, the manager and the canvas, which the scene then sets here for the parts after
// them. A context lives for one build only, so it holds plain references.
struct PuzzleContext {
    Runtime& runtime;
    UiKit& ui;
    const PuzzleContent& content;
    const SceneLinks& links;
    const PuzzleClips& clips;
    bool isCube;
    GameObject* camera = nullptr;
    GameManager_Nuts* manager = nullptr;
    GameObject* canvas = nullptr;

    const PuzzleContent::Series& series() const { return content.series(isCube); }
};

// The same for the mode selection screen, whose parts wire into its ModeSelection.
struct ModeSelectionContext {
    Runtime& runtime;
    UiKit& ui;
    const PuzzleContent& content;
    const PuzzleClips& clips;
    ModeSelection* selection = nullptr;
    GameObject* canvas = nullptr;
};

}  // namespace cardgame
