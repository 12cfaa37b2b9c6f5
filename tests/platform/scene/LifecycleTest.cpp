#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/World.h"

namespace cardgame::testing {
namespace {

using Calls = std::shared_ptr<std::vector<std::string>>;
using Lines = std::vector<std::string>;

struct Fixture {
    World world;
    // Declared after world, so it is released before the world is torn down; shared ownership
    // keeps the log alive for a recorder that still holds it then.
    Calls calls = std::make_shared<std::vector<std::string>>();
    Recorder& add(GameObject& o, const std::string& label) { return o.addComponent<Recorder>(label, calls); }
    int count(const std::string& call) const { return static_cast<int>(std::count(calls->begin(), calls->end(), call)); }
};

// Counts how often its endless routine is resumed. The wait comes before the increment, so
// starting the routine adds nothing, and a count that stands still over several frames shows that
// the loop is no longer being resumed.
class Looper : public Component {
public:
    int resumed = 0;
    void start() override { startRoutine(loop()); }
    Routine loop() {
        while (true) {
            co_await nextFrame();
            ++resumed;
        }
    }
};

TEST(Lifecycle, CreationRunsAwakeThenOnEnableAtOnce) {
    Fixture f;
    f.add(f.world.object(), "a");
    EXPECT_EQ(*f.calls, (Lines{"a:awake", "a:onEnable"}));
    f.world.frames(1);
    EXPECT_EQ(f.calls->at(2), "a:start");
    EXPECT_EQ(f.calls->at(3), "a:update");
}

TEST(Lifecycle, InactiveObjectGetsNothingUntilFirstActivated) {
    Fixture f;
    GameObject& parent = f.world.object("Parent");
    parent.setActive(false);
    GameObject& child = f.world.object("Child", &parent);
    f.add(child, "c");
    f.world.frames(2);
    EXPECT_TRUE(f.calls->empty());

    parent.setActive(true);
    // Switching the parent on reaches the child within the call itself: no frame has run since,
    // and start is not yet in the log.
    EXPECT_EQ(*f.calls, (Lines{"c:awake", "c:onEnable"}));
}

TEST(Lifecycle, AComponentThatNeverWokeGetsNoCallsWhenDestroyed) {
    const std::pair<const char*, std::function<void(Runtime&, GameObject&, Recorder&)>> destroys[] = {
        {"its object", [](Runtime& rt, GameObject& o, Recorder&) { rt.destroy(Ref<GameObject>(o)); }},
        {"its object, now", [](Runtime& rt, GameObject& o, Recorder&) { rt.destroyNow(Ref<GameObject>(o)); }},
        {"the component", [](Runtime& rt, GameObject&, Recorder& r) { rt.destroy(Ref<Component>(r)); }},
    };
    for (const auto& [what, destroy] : destroys) {
        Fixture f;
        GameObject& object = f.world.object();
        object.setActive(false);
        Recorder& r = f.add(object, "r");
        f.world.frames(1);
        destroy(f.world.runtime(), object, r);
        f.world.frames(1);
        EXPECT_TRUE(f.calls->empty()) << what << ": " << f.calls->front();
    }
}

TEST(Lifecycle, DeactivationRunsOnDisableOncePerChangeAndStopsUpdates) {
    Fixture f;
    GameObject& parent = f.world.object("Parent");
    GameObject& child = f.world.object("Child", &parent);
    f.add(child, "c");
    f.world.frames(1);
    f.calls->clear();

    parent.setActive(false);
    child.setActive(false);  // already inactive in the hierarchy: no second call
    EXPECT_EQ(*f.calls, (Lines{"c:onDisable"}));
    f.world.frames(3);
    EXPECT_EQ(f.count("c:update"), 0);

    child.setActive(true);  // parent still inactive
    EXPECT_EQ(f.count("c:onEnable"), 0);
    parent.setActive(true);
    EXPECT_EQ(f.count("c:onEnable"), 1);
    // The log was cleared after the first frame, so zero here means that awake did not run a
    // second time.
    EXPECT_EQ(f.count("c:awake"), 0) << "creation calls run once per component";
    f.world.frames(1);
    EXPECT_EQ(f.count("c:start"), 0) << "start runs once per component";
    EXPECT_EQ(f.count("c:update"), 1);
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesButItsObjectStaysActive) {
    Fixture f;
    Recorder& r = f.add(f.world.object(), "r");
    r.setEnabled(false);
    EXPECT_EQ(f.calls->back(), "r:onDisable");
    f.world.frames(2);
    // Start is held back, not lost: it runs in the first frame after the component is enabled
    // again.
    EXPECT_EQ(f.count("r:start"), 0);
    r.setEnabled(true);
    f.world.frames(1);
    EXPECT_EQ(f.count("r:start"), 1);
    EXPECT_EQ(f.count("r:update"), 1);
}

TEST(Lifecycle, DeactivationEndsRoutinesButDelayedCallsStillFire) {
    Fixture f;
    GameObject& object = f.world.object();
    Looper& looper = object.addComponent<Looper>();
    Recorder& r = f.add(object, "r");
    f.world.frames(3);
    // The frames before this let start launch the loop and the loop pass its wait at least once,
    // so later checks compare against a count that was really moving.
    const int resumed = looper.resumed;
    EXPECT_GT(resumed, 0);

    r.invoke("Ping", 0.1);
    object.setActive(false);
    // Half a second is well past the 0.1 delay, and it also gives the loop many chances to resume
    // if it were still alive.
    f.world.run(0.5);
    EXPECT_EQ(looper.resumed, resumed);
    EXPECT_EQ(f.count("r:Ping"), 1);

    object.setActive(true);  // routines do not come back by themselves
    f.world.frames(3);
    EXPECT_EQ(looper.resumed, resumed);
}

TEST(Lifecycle, DestroyRunsDisableAndDestroyAndCancelsDelayedCallsAndRoutines) {
    Fixture f;
    GameObject& object = f.world.object();
    Looper& looper = object.addComponent<Looper>();
    Recorder& r = f.add(object, "r");
    f.world.frames(1);
    r.invoke("Ping", 0.5);
    // The one routine is the looper's, launched by start in the frame just run. Without this check
    // the zero after the destroy would prove nothing.
    ASSERT_EQ(f.world->scheduler().routineCount(), 1u);

    f.world->destroy(Ref<GameObject>(object));
    // The destroy takes effect when the frame ends, so a frame must run before the calls and the
    // scheduler are counted.
    f.world.frames(1);
    EXPECT_EQ(f.count("r:onDisable"), 1);
    EXPECT_EQ(f.count("r:onDestroy"), 1);
    EXPECT_EQ(f.world->scheduler().routineCount(), 0u);
    EXPECT_EQ(f.world->scheduler().pendingCount(), 0u);
    // Runs beyond the 0.5 delay, so a Ping that had survived the destroy would show up in the log.
    f.world.run(1);
    EXPECT_EQ(f.count("r:Ping"), 0);
    (void)looper;
}

TEST(Lifecycle, ObjectsCreatedDuringUpdateFirstUpdateNextFrame) {
    struct Spawner : Component {
        Calls calls;
        bool spawned = false;
        explicit Spawner(Calls c) : calls(std::move(c)) {}
        void update() override {
            // Without this guard the second frame would create another object, whose creation
            // calls would get into the log.
            if (spawned) return;
            spawned = true;
            runtime().createObject("Late").addComponent<Recorder>("late", calls);
        }
    };
    Fixture f;
    f.world.object().addComponent<Spawner>(f.calls);
    f.world.frames(1);
    // The object was created in the middle of the update pass, yet that pass does not go on to
    // start or update it.
    EXPECT_EQ(*f.calls, (Lines{"late:awake", "late:onEnable"}));
    f.world.frames(1);
    EXPECT_EQ(f.calls->at(2), "late:start");
    EXPECT_EQ(f.calls->at(3), "late:update");
}

TEST(Lifecycle, PauseAndQuitReachActiveComponents) {
    Fixture f;
    f.add(f.world.object(), "a");
    GameObject& hidden = f.world.object();
    f.add(hidden, "h");
    // Hidden before the log is cleared, so its own onDisable is not in the list compared below.
    hidden.setActive(false);
    f.calls->clear();
    bool signalled = false;
    f.world->pauseSignal().add([&](bool p) { signalled = p; });

    f.world->setPaused(true);
    f.world->setPaused(true);  // no change, no call
    f.world->setPaused(false);
    f.world->quit();
    EXPECT_EQ(*f.calls, (Lines{"a:pause:true", "a:pause:false", "a:quit"}));
    EXPECT_FALSE(signalled);
}

TEST(Lifecycle, BatchDefersCreationCallsUntilItCloses) {
    Fixture f;
    {
        // The batch closes at the end of this block, which is when the creation calls run. The
        // label is changed inside the block, so the log shows "configured" and not the "r" passed
        // at creation.
        Runtime::Batch batch(f.world.runtime());
        Recorder& r = f.add(f.world.object(), "r");
        r.label = "configured";
        EXPECT_TRUE(f.calls->empty());
    }
    EXPECT_EQ(*f.calls, (Lines{"configured:awake", "configured:onEnable"}));
}

}  // namespace
}  // namespace cardgame::testing
