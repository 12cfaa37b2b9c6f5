#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

namespace cardgame {

// The runtime services that run at fixed points of the frame, one slot each, listed in the order
// Frame::run runs them. The order is the frame's, not the order the services were first used in:
// a service is still made when something first asks for it (so a test that never saves a setting
// opens no database and builds no physics world) and then plugs into its own slot.
enum class FrameSlot {
    Input,           // first: the frame's input is sampled; a tap goes to the UI, then the camera ray
    Physics3D,       // in every fixed step, after the components' fixedUpdate: the 3D world,
    Physics2D,       //   then the flat world of widget layers
    Navigation,      // after the components' update: the navigation crowd moves its agents,
    Animation,       //   then the animators pose their objects (over what the crowd wrote),
    HttpSettle,      //   then, in lockstep, the HTTP requests of earlier frames settle
    Tweens,          // after the delayed calls and routines
    SettingsCommit,  // last, after deferred destroys and scene loads: dirty settings are written
};

inline constexpr size_t kFrameSlotCount = static_cast<size_t>(FrameSlot::SettingsCommit) + 1;

std::string_view frameSlotName(FrameSlot slot);

class FrameHooks {
  public:
    // A slot takes one hook for the whole run; plugging a taken slot throws std::logic_error.
    void plug(FrameSlot slot, std::function<void()> hook);
    bool plugged(FrameSlot slot) const { return static_cast<bool>(hooks_[index(slot)]); }
    void run(FrameSlot slot) const {
        if (const auto& hook = hooks_[index(slot)]) hook();
    }

  private:
    static size_t index(FrameSlot slot) { return static_cast<size_t>(slot); }

    std::array<std::function<void()>, kFrameSlotCount> hooks_;
};

}  // namespace cardgame
