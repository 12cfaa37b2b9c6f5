#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/TapRouter.h"

namespace cardgame {

class Runtime;

// The pointer and the keyboard as the game sees them during one frame. Everything that happens to
// them goes into one queue, from the client's window events or from a test or script, and the queue
// is applied at the start of each frame (FrameSlot::Input), so every component sees the same
// state for the whole frame.
//
// A press and the release that follows it never land in the same frame: the second change of the
// pointer (or of one key) within a frame waits for the next frame, together with everything queued
// after it. A quick click is therefore seen as "went down" in one frame and "went up" in the next.
//
// Screen points are in pixels from the top-left corner, y down, as the widgets use them. Key names are
// compared without regard to case: letters and digits by themselves ("W", "7"), and "Up", "Down", "Left",
// "Right", "Space", "Return", "Escape", "Tab", "Backspace", "Left Shift" and so on, as the client's
// key names spell them.
class Input {
  public:
    // How far the pointer may move from where it went down, in pixels, before the press is a drag.
    static constexpr float kDefaultDragThreshold = 10.0f;

    explicit Input(Runtime& runtime);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // ---- this frame ----
    bool pointerWentDown() const { return wentDown_; }
    bool pointerWentUp() const { return wentUp_; }
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }
    // How far the pointer moved during this frame.
    Vec2 pointerDelta() const { return delta_; }
    // Where the current (or last) press went down.
    Vec2 pressPosition() const { return pressPosition_; }
    // The current (or last) press moved farther than the drag threshold. Stays set through the frame
    // of the release and clears at the next press.
    bool pointerDragged() const { return dragged_; }
    // Notches the mouse wheel turned during this frame: y up (away from the player), x right. A
    // touchpad's two-finger scroll comes as fractions of a notch.
    Vec2 wheelDelta() const { return wheel_; }

    // Text typed during this frame (UTF-8), for the input field being edited.
    const std::string& typedText() const { return typed_; }

    bool keyHeld(std::string_view key) const;
    bool keyWentDown(std::string_view key) const;
    bool keyWentUp(std::string_view key) const;

    // While a full-screen advert covers the game, keys reach nobody; the pointer still reaches the
    // widgets on top (the advert's own controls).
    void setKeysBlocked(bool blocked) { keysBlocked_ = blocked; }
    bool keysBlocked() const { return keysBlocked_; }

    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // ---- what happens, applied at the start of the next frames, in order ----
    // The client calls these from its window events before running the frame; tests and scripts call
    // them to play the player's part.
    void press(Vec2 point);
    // Moves the pointer. With a duration, it glides there over that many real seconds, one step per
    // frame, and what is queued after it waits until it arrives.
    void moveTo(Vec2 point, double seconds = 0);
    void release();
    // Press and release at one point without moving: a tap, seen over two frames.
    void tap(Vec2 point);
    // Turns the wheel where the pointer is; turns queued for one frame add up.
    void turnWheel(Vec2 notches);
    void pressKey(std::string_view key);
    void releaseKey(std::string_view key);
    // The key goes down and comes up again once it has been held for `seconds` of real time; what is
    // queued after it does not wait.
    void holdKey(std::string_view key, double seconds);
    // Text from the keyboard, as the client's text events give it (separate from the keys).
    void typeText(std::string text);
    // Lets go of everything held (the window lost focus).
    void releaseAll();
    // Nothing is queued or being held for a while: the injected input has all been played.
    bool idle() const { return queue_.empty() && timedReleases_.empty(); }

    // Taps and drags on colliders, routed after each sampling.
    TapRouter& taps() { return taps_; }

    // ---- watching the queue, for a recording of play ----
    // One change as it enters the queue: every call above comes down to these (a tap is a press and a
    // release), so a recording of them plays back as the same frames.
    enum class StepKind { Press, Move, Release, Wheel, KeyDown, KeyUp, Text };
    struct Step {
        StepKind kind;
        Vec2 point{0};       // or the wheel's notches
        double seconds = 0;  // glide time of a move; hold time of a key (0: until released)
        std::string key;     // or the text typed
    };
    struct Watcher {
        std::function<void(const Step&)> queued;
        // At the start of each sampling, the first thing a frame does after its clock advanced.
        std::function<void()> sampling;
    };
    // One watcher at a time; an empty one stops watching.
    void watch(Watcher watcher) { watcher_ = std::move(watcher); }

  private:
    struct TimedRelease {
        std::string key;
        double at;  // real time
    };

    void enqueue(Step step);
    void sample();
    // False when the step has to wait for a later frame.
    bool apply(Step& step);
    void movePointer(Vec2 to);

    Runtime& runtime_;
    Watcher watcher_;
    std::deque<Step> queue_;
    std::vector<TimedRelease> timedReleases_;

    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool dragged_ = false;
    bool pointerChanged_ = false;  // the pointer went down or up during this sampling
    Vec2 position_{0};
    Vec2 delta_{0};
    Vec2 deltaFrom_{0};
    Vec2 pressPosition_{0};
    Vec2 wheel_{0};
    float dragThreshold_ = kDefaultDragThreshold;
    bool keysBlocked_ = false;

    // A glide in progress: the pointer's start and the real time it started from.
    bool gliding_ = false;
    Vec2 glideFrom_{0};
    double glideStart_ = 0;

    std::string typed_;
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysDown_;
    std::set<std::string, std::less<>> keysUp_;

    TapRouter taps_;
};

}  // namespace cardgame
