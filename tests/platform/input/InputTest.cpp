#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/MovementAxes.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// One frame of the pointer as a short string: D went down, H held, U went up, "-" nothing.
std::string pointerState(const Input& in) {
    // A press frame reads "DH", since the pointer already counts as held in the frame it goes
    // down; a release frame reads "U" alone.
    std::string s;
    if (in.pointerWentDown()) s += 'D';
    if (in.pointerHeld()) s += 'H';
    if (in.pointerWentUp()) s += 'U';
    return s.empty() ? "-" : s;
}

std::string keyState(const Input& in, const std::string& key) {
    std::string s;
    if (in.keyWentDown(key)) s += 'D';
    if (in.keyHeld(key)) s += 'H';
    if (in.keyWentUp(key)) s += 'U';
    return s.empty() ? "-" : s;
}

struct Case {
    const char* name;
    std::function<void(Input&)> queue;
    std::vector<std::string> frames;  // the state seen in each of the following frames
};

TEST(Input, PointerChangesShowInTheirOwnFrames) {
    const std::vector<Case> cases = {
        {"tap",
         [](Input& in) {
             in.tap({10, 10});
         },
         {"DH", "U", "-"}},
        {"press twice is one press",
         [](Input& in) {
             in.press({1, 1});
             in.press({2, 2});
         },
         {"DH", "H"}},
        {"release without press", [](Input& in) { in.release(); }, {"-", "-"}},
        {"two taps",
         [](Input& in) {
             in.tap({1, 1});
             // The second press waits for the frame after the first release: four changes need
             // four frames, and the fifth shows nothing.
             in.tap({1, 1});
         },
         {"DH", "U", "DH", "U", "-"}},
        {"release all",
         [](Input& in) {
             in.press({1, 1});
             in.releaseAll();
         },
         {"DH", "U", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Input& in = world->service<Input>();
        c.queue(in);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            world.frames(1);
            EXPECT_EQ(pointerState(in), c.frames[i]) << "frame " << i + 1;
        }
        // Idle means that nothing is left in the queue, not that the pointer is up: the double
        // press ends with "H" and still has to pass.
        EXPECT_TRUE(in.idle());
    }
}

TEST(Input, ComponentsSeeTheFramesStateDuringUpdate) {
    World world;
    struct Watcher : Component {
        std::vector<std::string> seen;
        void update() override { seen.push_back(pointerState(runtime().service<Input>())); }
    };
    auto& watcher = world.object().addComponent<Watcher>();
    world.frames(1);
    Input& in = world->service<Input>();
    in.press({5, 5});
    world.frames(3);
    in.release();
    world.frames(2);
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"-", "DH", "H", "H", "U", "-"}));
}

TEST(Input, KeysHeldForSecondsAndQueuedInOrder) {
    World world;
    Input& in = world->service<Input>();
    // 0.5 s at 60 frames a second is 30 held frames: w[0] is "DH", w[1] to w[29] are "H" and w[30]
    // is "U". Key names must match without regard to case, as the mixed spellings here rely on.
    in.holdKey("W", 0.5);
    in.pressKey("space");
    in.releaseKey("Space");  // waits a frame: a key changes at most once per frame
    in.press({3, 4});        // queued after the release, so it waits with it

    std::vector<std::string> w, space, pointer;
    for (int i = 0; i < 32; ++i) {
        world.frames(1);
        w.push_back(keyState(in, "w"));
        space.push_back(keyState(in, "SPACE"));
        pointer.push_back(pointerState(in));
    }
    EXPECT_EQ(w.front(), "DH");
    EXPECT_EQ(std::count(w.begin(), w.end(), "H") + 1, 30) << "held for 0.5 s at 60 frames a second";
    EXPECT_EQ(w[30], "U");
    EXPECT_EQ(w[31], "-");
    EXPECT_EQ(space[0], "DH");
    EXPECT_EQ(space[1], "U");
    EXPECT_EQ(pointer[0], "-");
    EXPECT_EQ(pointer[1], "DH");
    EXPECT_TRUE(in.idle());

    // Typed text is the frame's, and goes with the frame.
    in.typeText("12");
    in.typeText(".5");
    world.frames(1);
    EXPECT_EQ(in.typedText(), "12.5");
    world.frames(1);
    EXPECT_EQ(in.typedText(), "");
}

TEST(Input, GlideMovesThePointerAcrossFramesAndDragsAPress) {
    World world;
    Input& in = world->service<Input>();
    in.press({100, 100});
    in.moveTo({160, 100}, 0.1);  // six frames
    in.release();

    Vec2 travelled{0};
    std::vector<std::string> states;
    bool draggedBeforeRelease = false;
    for (int i = 0; i < 8; ++i) {
        world.frames(1);
        travelled += in.pointerDelta();
        states.push_back(pointerState(in));
        if (in.pointerHeld()) draggedBeforeRelease = draggedBeforeRelease || in.pointerDragged();
    }
    EXPECT_NEAR(travelled.x, 60.0f, 1e-3);
    EXPECT_EQ(in.pointerPosition(), Vec2(160, 100));
    EXPECT_EQ(in.pressPosition(), Vec2(100, 100));
    // The glide starts in the press frame, so its six frames are one "DH" and five "H"; the queued
    // release waits for the glide to end and lands in the seventh.
    EXPECT_EQ(states, (std::vector<std::string>{"DH", "H", "H", "H", "H", "H", "U", "-"}));
    EXPECT_TRUE(draggedBeforeRelease);

    // A move within the drag threshold is not a drag, and the next press clears the last one's drag.
    in.press({0, 0});
    in.moveTo({Input::kDefaultDragThreshold - 1, 0});
    world.frames(1);
    EXPECT_FALSE(in.pointerDragged());
}

TEST(Input, MovementAxesFromWasdAndArrows) {
    struct AxesCase {
        std::vector<const char*> keys;
        Vec2 expected;
    };
    const std::vector<AxesCase> cases = {
        {{}, {0, 0}},         {{"W"}, {0, 1}},         {{"Down"}, {0, -1}},
        {{"a"}, {-1, 0}},     {{"Right"}, {1, 0}},     {{"W", "D"}, {1, 1}},
        {{"A", "D"}, {0, 0}}, {{"Left", "D"}, {0, 0}}, {{"S", "Up", "W"}, {0, 0}},
    };
    for (const auto& c : cases) {
        World world;
        Input& in = world->service<Input>();
        for (const char* key : c.keys) in.pressKey(key);
        world.frames(1);
        // Opposite keys cancel, a diagonal stays (1, 1) instead of being scaled to length one, and
        // two keys for one direction count once: S with Up and W gives 0, where adding them up
        // would give 1.
        EXPECT_EQ(movementAxes(in), c.expected) << c.keys.size() << " keys";
    }
}

}  // namespace
}  // namespace cardgame::testing

namespace cardgame::testing {
namespace {

TEST(InputKeys, BlockedKeysReachNobodyUntilUnblocked) {
    World world;
    Input& input = world->service<Input>();
    input.pressKey("W");
    world.frames(1);
    ASSERT_TRUE(input.keyHeld("W"));
    input.setKeysBlocked(true);
    // No frame runs between these calls, so the block acts on reads at once, and W would otherwise
    // still report going down; unblocking shows the held key again without a new press.
    EXPECT_FALSE(input.keyHeld("W"));
    EXPECT_FALSE(input.keyWentDown("W"));
    input.setKeysBlocked(false);
    EXPECT_TRUE(input.keyHeld("W"));
}

}  // namespace
}  // namespace cardgame::testing

namespace cardgame::testing {
namespace {

// A watcher sees every change as it enters the queue, composite calls as their parts, and each
// frame's sampling before the frame applies what is queued: what a recording of play needs.
TEST(Input, AWatcherSeesEachQueuedChangeAndEachSampling) {
    World world;
    Input& input = world->service<Input>();
    std::vector<std::string> seen;
    input.watch({[&](const Input::Step& step) {
                     static const char* kinds[] = {"press", "move", "release", "wheel", "down", "up", "text"};
                     seen.push_back(kinds[static_cast<int>(step.kind)] +
                                    (step.key.empty() ? "" : " " + step.key));
                 },
                 [&] { seen.push_back(input.pointerHeld() ? "frame (held)" : "frame"); }});
    input.tap({1, 2});
    input.holdKey("W", 0.5);
    input.typeText("hi");
    world.frames(1);
    input.releaseAll();
    world.frames(1);
    input.watch({});
    input.tap({3, 4});
    world.frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "down w", "text hi", "frame", "release",
                                              "up w", "frame (held)"}));
}

}  // namespace
}  // namespace cardgame::testing
