#include "puzzle/ModeSelection.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

// Shown in place of the menu while the chosen series loads; ModeSelection fills the bar.
void buildSeriesLoading(const ModeSelectionContext& screen) {
    const PuzzleContent::ModeSelection& c = screen.content.modeSelection;
    GameObject& loading = screen.ui.panel("LoadingPanel", *screen.canvas, c.loadingPanel).gameObject();
    screen.ui.text("Label", loading, c.loadingLabel);
    screen.ui.image("BarBack", loading, c.barBack);
    Image& fill = screen.ui.image("BarFill", loading, c.barFill);
    fill.setFillAmount(0);
    fill.raycastTarget = false;
    loading.setActive(false);
    screen.selection->LoadingPanel = loading;
    screen.selection->fill_Img = Ref<Image>(fill);
}

}  // namespace cardgame
