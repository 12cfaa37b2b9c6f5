/*
 * Stores a changed orientation, then signals it.
 */
#include "platform/device/ScreenOrientation.h"

namespace cardgame {

void ScreenOrientation::set(Orientation orientation) {
    if (orientation == current_) return;
    // Stored before emitting, so listeners find current() already updated.
    current_ = orientation;
    changed_.emit(orientation);
}

}  // namespace cardgame
