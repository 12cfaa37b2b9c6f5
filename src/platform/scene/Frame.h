#pragma once

namespace cardgame {

class Runtime;

// The frame order, in one place: Frame::run reads as the frame's steps, with the services' slots
// (FrameSlot) named where they run. A frame is never started from inside a frame.
class Frame {
  public:
    static constexpr double kFixedStep = 0.02;
    // A long frame runs at most this many fixed steps; the rest of the time is dropped.
    static constexpr int kMaxFixedSteps = 17;

    static void run(Runtime& runtime, double realDelta);

  private:
    static void fixedSteps(Runtime& runtime);
    static void startPending(Runtime& runtime);
    static void update(Runtime& runtime);
    static void lateUpdate(Runtime& runtime);
    static void deliverPosted(Runtime& runtime);
    static void destroyPending(Runtime& runtime);
    static void loadRequestedScene(Runtime& runtime);
};

}  // namespace cardgame
