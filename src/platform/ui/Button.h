#pragma once

#include "platform/scene/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace cardgame {

// A control that raises its click event when pressed and released over it, or when a script or
// test presses it.
class Button : public Selectable {
  public:
    SceneEvent onClick;

    static void describe(TypeBuilder<Button>& t);

    // Raises onClick; a hidden (not active in the hierarchy), disabled or non-interactable button
    // refuses and returns false.
    bool click();

    void pointerClicked(const UiPointer&) override { click(); }
};

}  // namespace cardgame
