#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

using P = AnimParameterType;
using T = AnimTest;

// A walker's animator: idle and walking by "Speed", picking while "PickupMedium" is set (from any
// state), two one-second reactions to triggers that return to idle at their end, and a seat.
std::shared_ptr<const AnimatorDefinition> walkerDefinition() {
    AnimatorDefinition d;
    d.parameters = {{.name = "Speed", .type = P::Float},
                    {.name = "PickupMedium", .type = P::Bool},
                    {.name = "ExtraCash", .type = P::Trigger},
                    {.name = "ReceiveCash", .type = P::Trigger}};
    d.states = {{.name = "Idle"},
                {.name = "Walk"},
                {.name = "Pick"},
                {.name = "Sit"},
                {.name = "Extra", .length = 1, .loop = false},
                {.name = "Receive", .length = 1, .loop = false}};
    // An empty source name matches any state, which is how Pick is entered from both Idle and
    // Walk. The reactions can start from Idle alone and leave by atEnd, without a condition.
    d.transitions = {
        {"Idle", "Walk", {{"Speed", T::Greater, 0.1f}}}, {"Walk", "Idle", {{"Speed", T::Less, 0.1f}}},
        {"", "Pick", {{"PickupMedium", T::IsTrue}}},     {"Pick", "Idle", {{"PickupMedium", T::IsFalse}}},
        {"Idle", "Extra", {{"ExtraCash", T::Trigger}}},  {"Idle", "Receive", {{"ReceiveCash", T::Trigger}}},
        {.from = "Extra", .to = "Idle", .atEnd = true},  {.from = "Receive", .to = "Idle", .atEnd = true},
    };
    return std::make_shared<const AnimatorDefinition>(std::move(d));
}

// Members initialise in the order written, so the world must come before the object made in it,
// and the object before its animator.
struct Fixture {
    World world;
    GameObject& object = world.object("Character");
    Animator& anim = object.addComponent<Animator>(walkerDefinition());

    // Looks for the text inside a line, so callers can leave out whatever the log puts around it.
    bool logged(const std::string& text) {
        for (const std::string& line : world.runtime().log().lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST(Animator, ParametersReadBackAndUnknownOrMistypedNamesOnlyWriteALine) {
    Fixture f;
    EXPECT_EQ(f.anim.getFloat("Speed"), 0);
    f.anim.setFloat("Speed", 1.5f);
    f.anim.setBool("PickupMedium", true);
    EXPECT_EQ(f.anim.getFloat("Speed"), 1.5f);
    EXPECT_TRUE(f.anim.getBool("PickupMedium"));

    f.anim.setFloat("Sped", 3);
    EXPECT_TRUE(f.logged("Animator on \"Character\": setFloat: no parameter named \"Sped\""));
    // The name exists but has the wrong type: the call is logged and dropped, and Speed keeps its
    // 1.5.
    f.anim.setBool("Speed", false);
    EXPECT_TRUE(f.logged("\"Speed\" is a float, not a bool"));
    EXPECT_EQ(f.anim.getFloat("Speed"), 1.5f);
    // Reading an unknown name gives 0 and does not throw.
    EXPECT_EQ(f.anim.getFloat("Nothing"), 0);
}

TEST(Animator, DefinitionsThatDoNotHoldTogetherAreRefused) {
    struct Case {
        const char* problem;
        AnimatorDefinition definition;
    };
    const std::vector<AnimStateDef> idleWalk = {{.name = "Idle"}, {.name = "Walk"}};
    // Each definition has a single defect, so the expected text identifies the check that refused
    // it: a missing target state, a missing parameter, a trigger test on a bool, and a repeated
    // state name.
    const Case cases[] = {
        {"no state \"Run\"", {.states = idleWalk, .transitions = {{.from = "Idle", .to = "Run"}}}},
        {"no parameter \"Speed\"",
         {.states = idleWalk, .transitions = {{"Idle", "Walk", {{"Speed", T::Greater, 0}}}}}},
        {"does not fit parameter \"Go\"",
         {.parameters = {{.name = "Go", .type = P::Bool}},
          .states = idleWalk,
          .transitions = {{"Idle", "Walk", {{"Go", T::Trigger}}}}}},
        {"state \"Idle\" twice", {.states = {{.name = "Idle"}, {.name = "Idle"}}}},
    };
    for (const Case& c : cases) {
        try {
            Animator a(c.definition);
            // Reached only if the constructor did not throw. ADD_FAILURE does not end the test, so
            // the remaining definitions are still tried.
            ADD_FAILURE() << "accepted a definition with " << c.problem;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST(Animator, TransitionsFollowTheParametersOnePerFrame) {
    Fixture f;
    EXPECT_EQ(f.anim.currentState(), "Idle");
    struct Step {
        std::function<void(Animator&)> change;
        const char* stateAfterOneFrame;
    };
    // The steps build on one another: Speed is already 0 when the pick ends, so Idle is a resting
    // place and the walker does not go on to Walk.
    const Step steps[] = {
        {[](Animator& a) { a.setFloat("Speed", 1); }, "Walk"},
        {[](Animator&) {}, "Walk"},
        {[](Animator& a) { a.setBool("PickupMedium", true); }, "Pick"},
        {[](Animator& a) { a.setFloat("Speed", 0); }, "Pick"},  // held by the bool, not restarted
        {[](Animator& a) { a.setBool("PickupMedium", false); }, "Idle"},
    };
    for (const Step& s : steps) {
        s.change(f.anim);
        f.world.frames(1);
        EXPECT_EQ(f.anim.currentState(), s.stateAfterOneFrame);
    }
    f.anim.setBool("PickupMedium", true);
    f.world.frames(10);  // entered on the first of them, from the start
    EXPECT_EQ(f.anim.currentState(), "Pick");
    // The first of the ten frames enters Pick at time 0 and the other nine advance it: 9 / 60 =
    // 0.15 s. The any-state condition holds throughout, so re-entering on it would have kept the
    // time near 0.
    EXPECT_NEAR(f.anim.stateTime(), 9 / 60.0f, 1e-4f);
}

TEST(Animator, ATriggerStaysSetUntilATransitionTakesItOrItIsReset) {
    Fixture f;
    f.anim.setFloat("Speed", 1);
    f.world.frames(1);
    f.anim.setTrigger("ExtraCash");
    f.world.frames(20);  // walking: nothing tests the trigger
    EXPECT_EQ(f.anim.currentState(), "Walk");
    EXPECT_TRUE(f.anim.isTriggerSet("ExtraCash"));

    // Leaving Walk and taking the trigger need a frame each: the first goes to Idle, the second
    // from Idle to Extra, which uses the trigger up.
    f.anim.setFloat("Speed", 0);
    f.world.frames(1);
    EXPECT_EQ(f.anim.currentState(), "Idle");
    f.world.frames(1);
    EXPECT_EQ(f.anim.currentState(), "Extra");
    EXPECT_FALSE(f.anim.isTriggerSet("ExtraCash"));
    // Extra lasts one second, so 60 frames carry it to its end and back to Idle.
    f.world.run(1.0);
    EXPECT_EQ(f.anim.currentState(), "Idle");  // back at the reaction's end
    f.world.frames(5);
    EXPECT_EQ(f.anim.currentState(), "Idle");  // consumed: it does not fire twice

    f.anim.setTrigger("ReceiveCash");
    // Set and reset before a frame runs, so no transition gets to see the trigger.
    f.anim.resetTrigger("ReceiveCash");
    f.world.frames(5);
    EXPECT_EQ(f.anim.currentState(), "Idle");
}

TEST(Animator, PlaysAStateByNameAndStandsStillWhileDisabled) {
    Fixture f;
    f.world.frames(3);
    f.anim.play("Sit");
    // play switches the state at once, without waiting for a frame, and starts it at time 0. An
    // unknown name leaves the current state as it was.
    EXPECT_EQ(f.anim.currentState(), "Sit");
    EXPECT_EQ(f.anim.stateTime(), 0);
    f.anim.play("Lie");
    EXPECT_TRUE(f.logged("play: no state named \"Lie\""));
    EXPECT_EQ(f.anim.currentState(), "Sit");

    f.world.frames(6);
    f.anim.setEnabled(false);
    // Read before the next play resets the clock; the check further down uses it to show that Sit
    // really advanced during the six frames.
    const float time = f.anim.stateTime();
    f.anim.setFloat("Speed", 1);
    f.anim.play("Idle");  // taken, but nothing advances
    f.world.frames(10);
    EXPECT_EQ(f.anim.currentState(), "Idle");
    EXPECT_EQ(f.anim.stateTime(), 0);
    f.anim.setEnabled(true);
    // Speed was set while the animator was disabled and has been kept, so the first enabled frame
    // moves from Idle to Walk.
    f.world.frames(1);
    EXPECT_EQ(f.anim.currentState(), "Walk");
    EXPECT_NE(time, 0);

    // A copy shares the definition and starts from the beginning.
    Animator& copy = *f.world->instantiate(f.object).getComponent<Animator>();
    // The original stands in Walk with Speed 1 at this point, so neither its state nor its
    // parameter values reach the copy.
    EXPECT_EQ(copy.currentState(), "Idle");
    EXPECT_EQ(copy.getFloat("Speed"), 0);

    // Deactivated and activated again, the object's animator starts over.
    f.object.setActive(false);
    // This differs from setEnabled, which keeps state and parameters: here Speed 1 is lost and
    // Walk falls back to Idle.
    f.object.setActive(true);
    EXPECT_EQ(f.anim.currentState(), "Idle");
    EXPECT_EQ(f.anim.getFloat("Speed"), 0);
}

TEST(Animator, TracksPoseTheObjectAndAChildAndStopWithTheAnimator) {
    World world;
    GameObject& needle = world.object("Needle");
    GameObject& tip = world.object("Tip", &needle);
    AnimatorDefinition d;
    // An empty track path means the animator's own object, and "Tip" names its child. Loop is left
    // at its default, which the last sample shows to be on.
    d.states = {
        {.name = "Swing",
         .length = 2,
         .tracks = {{"", AnimProperty::LocalPosition, {{0, {-1, 0, 0}}, {1, {1, 0, 0}}, {2, {-1, 0, 0}}}},
                    {"Tip", AnimProperty::LocalScale, {{0, Vec3(1)}, {2, Vec3(3)}}}}}};
    Animator& anim = needle.addComponent<Animator>(d);

    // At 60 frames a second, frame 75 is 1.25 s: x is a quarter of the way back from 1 to -1, so
    // 0.5, and the scale is 1 + 2 * 1.25 / 2 = 2.25. Frame 150 is 2.5 s, which wraps to 0.5 s and
    // matches frame 30.
    struct Sample {
        int frames;
        float x, tipScale;
    };
    // Frames counted from the start; the second second swings back, then it loops.
    for (const Sample s : {Sample{30, 0, 1.5f}, Sample{75, 0.5f, 2.25f}, Sample{150, 0, 1.5f}}) {
        // Sample frames are absolute, so the frames already run are subtracted: the steps are 30,
        // 45 and 75.
        world.frames(s.frames - world->clock().frameCount());
        EXPECT_NEAR(needle.transform().localPosition().x, s.x, 1e-3f) << s.frames;
        EXPECT_NEAR(tip.transform().localScale().x, s.tipScale, 1e-3f) << s.frames;
    }
    anim.setEnabled(false);
    const Vec3 held = needle.transform().localPosition();
    world.frames(20);
    EXPECT_EQ(needle.transform().localPosition(), held);
}

// A track follows its path: a limb put back after it was removed, or taken away, is found again.
TEST(Animator, ATrackMovesWhateverItsPathNamesNow) {
    World world;
    GameObject& body = world.object("Body");
    GameObject& arm = world.object("Arm", &body);
    AnimatorDefinition d;
    d.states = {{.name = "Wave",
                 .length = 1,
                 .tracks = {{"Arm", AnimProperty::LocalScale, {{0, Vec3(2)}, {1, Vec3(2)}}}}}};
    body.addComponent<Animator>(d);
    world.frames(2);
    EXPECT_EQ(arm.transform().localScale(), Vec3(2));
    arm.setName("Old arm");
    GameObject& other = world.object("Arm", &body);
    world.frames(1);
    EXPECT_EQ(other.transform().localScale(), Vec3(2));
    arm.transform().setLocalScale(Vec3(1));
    other.transform().setParent(nullptr);
    arm.setName("Arm");
    world.frames(1);
    EXPECT_EQ(arm.transform().localScale(), Vec3(2));
    EXPECT_EQ(other.transform().localScale(), Vec3(2));  // left where it was when it went
}

}  // namespace
}  // namespace cardgame::testing
