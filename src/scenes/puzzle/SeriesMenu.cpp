#include "puzzle/ModeSelection.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

GameObject& buildSeriesMenu(const ModeSelectionContext& screen) {
    const PuzzleContent::ModeSelection& c = screen.content.modeSelection;
    ModeSelection& selection = *screen.selection;
    GameObject& canvas = screen.ui.canvas("Canvas", screen.content.referenceResolution);
    screen.ui.panel("Background", canvas, c.background);
    GameObject& main = screen.ui.panel("MainPanel", canvas, c.mainPanel).gameObject();
    screen.ui.text("Title", main, c.title);
    screen.ui.button("NutsButton", main, c.nuts, selection, "LoadNutsScene");
    screen.ui.button("ScrewButton", main, c.screw, selection, "LoadScrewScene");
    screen.ui.button("CubeButton", main, c.cube, selection, "LoadCubeScene");
    selection.MainPanel = main;
    return canvas;
}

}  // namespace cardgame
