#include "platform/scene/FrameHooks.h"

#include <stdexcept>
#include <string>

namespace cardgame {

std::string_view frameSlotName(FrameSlot slot) {
    switch (slot) {
        case FrameSlot::Input:
            return "Input";
        case FrameSlot::Physics3D:
            return "Physics3D";
        case FrameSlot::Physics2D:
            return "Physics2D";
        case FrameSlot::Navigation:
            return "Navigation";
        case FrameSlot::Animation:
            return "Animation";
        case FrameSlot::HttpSettle:
            return "HttpSettle";
        case FrameSlot::Tweens:
            return "Tweens";
        case FrameSlot::SettingsCommit:
            return "SettingsCommit";
    }
    return "?";
}

void FrameHooks::plug(FrameSlot slot, std::function<void()> hook) {
    auto& place = hooks_[index(slot)];
    if (place) throw std::logic_error("the frame slot " + std::string(frameSlotName(slot)) + " is taken");
    place = std::move(hook);
}

}  // namespace cardgame
