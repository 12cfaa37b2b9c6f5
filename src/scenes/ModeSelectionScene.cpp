#include "scenes/ModeSelectionScene.h"

#include "puzzle/PuzzleClips.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

void buildModeSelectionScene(Runtime& runtime) {
    const PuzzleContent content = loadPuzzleContent();
    UiKit ui(runtime);
    ModeSelectionContext screen{runtime, ui, content, PuzzleClips::of(runtime)};

    screen.selection = &buildSelection(screen);
    screen.canvas = &buildSeriesMenu(screen);
    buildSeriesLoading(screen);
}

}  // namespace cardgame
