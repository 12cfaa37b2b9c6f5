#include "platform/nav/NavObstacle.h"

#include "platform/nav/Navigation.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// The service must exist before the scene finishes loading, to hear that it has.
void NavObstacle::awake() {
    runtime().service<Navigation>();
}
void NavObstacle::onEnable() {
    runtime().service<Navigation>().addObstacle(*this);
}
void NavObstacle::onDisable() {
    if (Navigation* nav = runtime().findService<Navigation>()) nav->removeObstacle(*this);
    cacheId_ = 0;
    moved_ = false;
}

}  // namespace cardgame
