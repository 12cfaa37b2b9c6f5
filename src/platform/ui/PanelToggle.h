#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

// Opens and closes one panel, for a screen's open and close buttons.
class PanelToggle : public Component {
  public:
    Ref<GameObject> panel;

    static void describe(TypeBuilder<PanelToggle>& t) {
        t.name("PanelToggle");
        t.field("panel", &PanelToggle::panel);
        t.operation("Open", &PanelToggle::Open);
        t.operation("Close", &PanelToggle::Close);
    }
    void Open() {
        if (panel) panel->setActive(true);
    }
    void Close() {
        if (panel) panel->setActive(false);
    }
};

}  // namespace cardgame
