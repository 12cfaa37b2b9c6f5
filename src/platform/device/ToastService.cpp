#include "platform/device/ToastService.h"

#include "platform/scene/Runtime.h"

namespace cardgame {

void ToastService::show(std::string text, double duration) {
    // Toasts belong to the device, not the game, so they keep real time through a paused game.
    shown_.push_back({std::move(text), runtime_.clock().realTime(), duration});
}

std::vector<Toast> ToastService::visible() const {
    const double now = runtime_.clock().realTime();
    std::vector<Toast> out;
    for (const Toast& toast : shown_)
        if (toast.visibleAt(now)) out.push_back(toast);
    return out;
}

}  // namespace cardgame
