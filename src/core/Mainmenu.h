#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

// The main menu: landscape, and the two mode buttons, each starting its mode after a fixed
// 8-second loading pause.
class Mainmenu : public Component {
public:
    static constexpr double kLoadingPause = 8;

    Ref<GameObject> LoadingPanel;
    Ref<GameObject> MainPanel;

    static void describe(TypeBuilder<Mainmenu>& t);

    void awake() override;

    void LoadCardMarket();
    void CardMarket();
    void LoadCardSort();
    void CardSort();

private:
    void showLoading();
};

}  // namespace cardgame
