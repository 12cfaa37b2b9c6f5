/*
 * Checks which components hear about a press, its drags and its release, and when the release also
 * counts as a tap. The fixture gives the tap router a hit test of its own, so the tests need no
 * camera, collider or canvas. Queued input passes through the router as frames run, and the
 * logging components append to one shared list whose order the tests compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

using Calls = std::shared_ptr<std::vector<std::string>>;

class PointerLog : public Component {
  public:
    std::string label;
    Calls calls;
    PointerLog(std::string label, Calls calls) : label(std::move(label)), calls(std::move(calls)) {}
    void onTap() override { note("tap"); }
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { note("drag"); }
    void onPointerUp() override { note("up"); }
    void note(const char* what) { calls->push_back(label + ":" + what); }
};

// Widgets cover the left strip of the screen (x < 100); the scene's target lies everywhere.
class StripTargets : public PointerTargets {
  public:
    Ref<GameObject> target;
    bool widgetAt(Vec2 p) override { return p.x < 100; }
    Ref<GameObject> objectAt(Vec2) override { return target; }
};

struct Fixture {
    // Declared first because the input and object references below are initialized from it.
    World world;
    Calls calls = std::make_shared<std::vector<std::string>>();
    Input& input = world->service<Input>();
    GameObject& parent = world.object("Parent");
    GameObject& target = world.object("Target", &parent);
    GameObject& child = world.object("Child", &target);

    Fixture() {
        auto hits = std::make_unique<StripTargets>();
        hits->target = target;
        input.taps().setTargets(std::move(hits));
        // Parent and child log as well, so a call that strayed up or down the hierarchy would show
        // in the list.
        parent.addComponent<PointerLog>("parent", calls);
        target.addComponent<PointerLog>("a", calls);
        target.addComponent<PointerLog>("b", calls);
        child.addComponent<PointerLog>("child", calls);
    }
    std::vector<std::string> run(int frames) {
        world.frames(frames);
        return *calls;
    }
};

using Lines = std::vector<std::string>;

TEST(TapRouter, TapRunsOnTapOfTheCollidersOwnObjectOnly) {
    Fixture f;
    f.input.tap({300, 200});
    EXPECT_EQ(f.run(3), (Lines{"a:down", "b:down", "a:up", "b:up", "a:tap", "b:tap"}));

    // A disabled component still gets them, as contact calls do; an inactive object does not.
    f.calls->clear();
    f.target.getComponents<PointerLog>()[1]->setEnabled(false);
    f.input.tap({300, 200});
    EXPECT_EQ(f.run(3), (Lines{"a:down", "b:down", "a:up", "b:up", "a:tap", "b:tap"}));
    f.calls->clear();
    // The hit test still returns the inactive target, so the silence must come from a later step.
    f.target.setActive(false);
    f.input.tap({300, 200});
    EXPECT_EQ(f.run(3), Lines{});
}

TEST(TapRouter, WidgetsAndDragsKeepTapsFromTheCollider) {
    struct Case {
        const char* name;
        std::function<void(Input&)> play;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"press over a widget",
         [](Input& in) {
             in.tap({50, 200});
         },
         {}},
        {"drag",
         [](Input& in) {
             in.press({300, 200});
             // The glide starts in the press frame, so of its two held frames the first gives the
             // down and the second the one drag; after a drag the release gives no tap.
             in.moveTo({340, 200}, 2.0 / 60);
             in.release();
         },
         {"a:down", "a:drag", "a:up"}},
        {"released over a widget",
         [](Input& in) {
             in.press({105, 200});
             in.moveTo({99, 200});  // within the drag threshold, but onto a widget
             in.release();
         },
         {"a:down", "a:up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.world->destroyNow(Ref<GameObject>(f.child));
        for (auto& log : f.target.getComponents<PointerLog>()) f.world->destroy(Ref<Component>(log));
        f.target.addComponent<PointerLog>("a", f.calls);
        // The two destroyed logs go away at the end of a frame, so one has to pass before the
        // input, or they would record the press too.
        f.run(1);
        c.play(f.input);
        EXPECT_EQ(f.run(6), c.expected);
    }
}

TEST(TapRouter, ATargetGoneBeforeTheReleaseGetsNothingMore) {
    Fixture f;
    f.input.press({300, 200});
    f.run(2);
    f.world->destroy(Ref<GameObject>(f.target));  // at the end of the next frame
    // Frame 1 gives the down, frames 2 and 3 a drag each although the pointer never moves, and the
    // target goes at the end of frame 3, before the release.
    f.run(1);
    f.input.release();
    EXPECT_EQ(f.run(2), (Lines{"a:down", "b:down", "a:drag", "b:drag", "a:drag", "b:drag"}));
    EXPECT_EQ(f.input.taps().pressed(), nullptr);
}

}  // namespace
}  // namespace cardgame::testing
