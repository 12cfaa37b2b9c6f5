#include "platform/nav/NavSurface.h"

#include "platform/nav/Navigation.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// The service must exist before the scene finishes loading, to hear that it has.
void NavSurface::awake() {
    runtime().service<Navigation>();
}
void NavSurface::onEnable() {
    runtime().service<Navigation>().markDirty();
}
void NavSurface::onDisable() {
    if (Navigation* nav = runtime().findService<Navigation>()) nav->markDirty();
}

}  // namespace cardgame
