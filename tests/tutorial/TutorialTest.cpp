#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Prefs.h"
#include "scenes/UiKit.h"
#include "store/FirstPersonController.h"
#include "support/World.h"
#include "tutorial/Tutorial.h"

namespace cardgame::testing {
namespace {

// A tutorial wired to bare objects: seven arrow points a metre apart, a body with a head, the
// panels and the HUD, in the scene's first-open state.
struct Rig {
    Tutorial* tutorial = nullptr;

    explicit Rig(Runtime& runtime) {
        UiKit ui(runtime);
        GameObject& root = runtime.createObject("Tutorial");
        Tutorial& t = root.addComponent<Tutorial>();
        tutorial = &t;
        for (int i = 0; i < Tutorial::kSteps; ++i) {
            GameObject& p = runtime.createObject("Point " + std::to_string(i));
            p.transform().setPosition({static_cast<float>(i), 1, 0});
            t.TutorialArrow.push_back(p);
        }
        t.Arrow = runtime.createObject("Arrow", &root);
        t.Arrow->setActive(false);
        GameObject& body = runtime.createObject("Player");
        GameObject& head = runtime.createObject("Head", &body);
        body.addComponent<FirstPersonController>().head = head;
        t.MainPlayer = body;
        GameObject& view = runtime.createObject("LookDustbin");
        view.transform().setPosition({2, 0, 5});
        view.transform().setEulerAngles({25, 90, 0});
        t.LookDustbin = view;
        GameObject& canvas = ui.canvas("Canvas", {1920, 1080});
        const auto panel = [&](const char* name, bool on) {
            GameObject& p = ui.fill(name, canvas);
            p.setActive(on);
            return Ref<GameObject>(p);
        };
        t.inGameScreen = panel("HUD", false);
        t.joyStick = panel("Joystick", false);
        t.touchPad = panel("LookArea", false);
        t.startPanel = panel("startPanel", true);
        t.instructionpanel = panel("instructionpanel", false);
        t.lookPanel = panel("lookPanel", false);
        t.movePanel = panel("movePanel", false);
        t.TutorialPanel = panel("TutorialPanel", false);
        t.TutorialTxt = ui.text("TutorialTxt", *t.TutorialPanel, UiKit::kCentre, {0, 0}, {900, 100}, "");
    }

    Tutorial& operator*() const { return *tutorial; }
    Tutorial* operator->() const { return tutorial; }
    bool arrowAt(int step) const {
        return tutorial->Arrow->activeSelf() &&
               tutorial->Arrow->transform().position() == Vec3(static_cast<float>(step), 1, 0);
    }
    bool message(const std::string& text) const {
        return tutorial->TutorialPanel->activeSelf() && tutorial->TutorialTxt->text == text;
    }
};

void set(World& w, const SettingKey& key, int value) {
    writeSetting(w.runtime(), key, value);
}
int get(World& w, const SettingKey& key) {
    return readSetting(w.runtime(), key);
}

struct Hook {
    const char* name;
    void (Tutorial::*call)();
    int from;
};

const Hook kHooks[] = {
    {"PikBox", &Tutorial::PikBox, 0},         {"ItemPlace", &Tutorial::ItemPlace, 1},
    {"TrashBox", &Tutorial::TrashBox, 2},     {"SetPrice", &Tutorial::SetPrice, 3},
    {"ShopOpen", &Tutorial::ShopOpen, 4},     {"ChekOutItems", &Tutorial::ChekOutItems, 5},
    {"OrderItems", &Tutorial::OrderItems, 6},
};

// Each hook moves the step on by one from its own step, and from no other.
TEST(Tutorial, EachHookAdvancesOnlyFromItsOwnStep) {
    for (const Hook& hook : kHooks) {
        for (int step = 0; step < Tutorial::kSteps; ++step) {
            World w;
            set(w, keys::FirstOpen, 1);
            set(w, keys::TutorialStatus, step);
            Rig rig(w.runtime());
            w.frames(1);
            ((*rig).*hook.call)();
            const int expected = step == hook.from ? step + 1 : step;
            EXPECT_EQ(get(w, keys::TutorialStatus), expected) << hook.name << " at step " << step;
            if (expected < Tutorial::kSteps) {
                EXPECT_TRUE(rig.arrowAt(expected)) << hook.name << " at step " << step;
            }
        }
    }
}

// The intro on a fresh install: the start panel waits; one second in the store counts as opened; the
// four panels lead to the HUD, the arrow at the first box and the first message.
TEST(Tutorial, AFreshInstallRunsTheFourPanelsIntoTheFirstTask) {
    World w;
    Rig rig(w.runtime());
    w.frames(1);
    EXPECT_TRUE(rig->startPanel->activeSelf());
    EXPECT_FALSE(rig->inGameScreen->activeSelf());
    w.run(1.05);
    EXPECT_EQ(get(w, keys::FirstOpen), 1);
    rig->StartPanel();
    EXPECT_FALSE(rig->startPanel->activeSelf());
    EXPECT_TRUE(rig->instructionpanel->activeSelf());
    rig->InstructionPanel();
    EXPECT_TRUE(rig->lookPanel->activeSelf());
    EXPECT_TRUE(rig->touchPad->activeSelf());
    EXPECT_FALSE(rig->joyStick->activeSelf());
    rig->LookPanel();
    w.run(1.4);
    EXPECT_TRUE(rig->lookPanel->activeSelf());
    w.run(0.2);
    EXPECT_FALSE(rig->lookPanel->activeSelf());
    EXPECT_TRUE(rig->movePanel->activeSelf());
    EXPECT_TRUE(rig->joyStick->activeSelf());
    rig->MovePanel();
    w.run(1.6);
    EXPECT_FALSE(rig->movePanel->activeSelf());
    EXPECT_TRUE(rig->inGameScreen->activeSelf());
    EXPECT_TRUE(rig.arrowAt(0));
    EXPECT_TRUE(rig.message("Pik The Box!"));
    EXPECT_EQ(get(w, keys::StartPanel) + get(w, keys::instPanel) + get(w, keys::lookPanel) +
                  get(w, keys::movePanel),
              4);
}

// A message hides itself 5 s after it was shown; a second one replaces it and counts its own 5 s.
TEST(Tutorial, AMessageHidesAfterFiveSecondsCountedFromTheLatest) {
    World w;
    set(w, keys::FirstOpen, 1);
    set(w, keys::TutorialStatus, 1);
    Rig rig(w.runtime());
    w.frames(1);
    rig->ShowTutorial("Open The Box!");
    w.run(4.9);
    EXPECT_TRUE(rig.message("Open The Box!"));
    w.run(0.2);
    EXPECT_FALSE(rig->TutorialPanel->activeSelf());

    rig->ShowTutorial("Open The Box!");
    w.run(3);
    rig->ShowTutorial("Place the Card Box on the rack!");
    w.run(4.5);  // 7.5 s after the first, 4.5 after the second
    EXPECT_TRUE(rig.message("Place the Card Box on the rack!"));
    w.run(0.6);
    EXPECT_FALSE(rig->TutorialPanel->activeSelf());

    rig->ShowTutorial("Set the Price of cards!");
    rig->DisableTutorial();  // placing, the first price refresh and the counter hide it at once
    EXPECT_FALSE(rig->TutorialPanel->activeSelf());
}

// A relaunch at each step skips the intro, shows the HUD and the step's arrow; only step 0 repeats its
// message.
TEST(Tutorial, ARelaunchResumesAtEachStep) {
    for (int step = 0; step < Tutorial::kSteps; ++step) {
        World w;
        set(w, keys::TutorialStatus, step);
        {
            Rig first(w.runtime());
            w.run(1.1);
        }
        w.relaunch();
        Rig rig(w.runtime());
        w.frames(1);
        EXPECT_FALSE(rig->startPanel->activeSelf()) << step;
        EXPECT_TRUE(rig->inGameScreen->activeSelf()) << step;
        EXPECT_TRUE(rig->joyStick->activeSelf() && rig->touchPad->activeSelf()) << step;
        EXPECT_TRUE(rig.arrowAt(step)) << step;
        EXPECT_EQ(rig->TutorialPanel->activeSelf(), step == 0) << step;
        if (step == 0) {
            EXPECT_TRUE(rig.message("Pik The Box!"));
        }
    }
}

// The last task ends the tutorial for good: "Tutorial" 1, and after a relaunch the tutorial is off
// with no arrow and no message, though the HUD and the controls are there; callers' messages and
// carried views do nothing.
TEST(Tutorial, TheLastTaskEndsItForGood) {
    World w;
    set(w, keys::FirstOpen, 1);
    set(w, keys::TutorialStatus, 6);
    {
        Rig rig(w.runtime());
        w.frames(1);
        rig->OrderItems();
        EXPECT_EQ(get(w, keys::TutorialStatus), 7);
        EXPECT_EQ(get(w, keys::Tutorial), 1);
        EXPECT_FALSE(rig->Arrow->activeInHierarchy());
        EXPECT_FALSE(rig->gameObject().activeSelf());
    }
    w.relaunch();
    Rig rig(w.runtime());
    w.frames(1);
    EXPECT_FALSE(rig->gameObject().activeSelf());
    EXPECT_FALSE(rig->Arrow->activeInHierarchy());
    EXPECT_FALSE(rig->TutorialPanel->activeSelf());
    EXPECT_TRUE(rig->inGameScreen->activeSelf());
    rig->ShowTutorial("Discard Box into Trash Bin!");
    EXPECT_FALSE(rig->TutorialPanel->activeSelf());
    const Vec3 before = rig->MainPlayer->transform().position();
    rig->LookTowardsNext(rig->LookDustbin);
    w.run(2);
    EXPECT_EQ(rig->MainPlayer->transform().position(), before);
}

// A task done before its turn has set its key, so its caller never calls again: reaching that step
// moves past it, and a save already waiting at such a step moves on at start.
TEST(Tutorial, TasksDoneEarlyAreSkippedSoTheTutorialStillFinishes) {
    World w;
    set(w, keys::FirstOpen, 1);
    Rig rig(w.runtime());
    w.frames(1);
    // The price panel and the sign used before the first box was picked up.
    rig->SetPrice();
    set(w, keys::setprice, 1);
    set(w, keys::setShop, 1);
    rig->ShopOpen();
    EXPECT_EQ(get(w, keys::TutorialStatus), 0);
    rig->PikBox();
    rig->ItemPlace();
    rig->TrashBox();
    EXPECT_EQ(get(w, keys::TutorialStatus), 5);  // the price and the sign were done already
    EXPECT_TRUE(rig.arrowAt(5));
    // The order desk visited early too: the cash sale ends the tutorial.
    set(w, keys::setOrder, 1);
    rig->ChekOutItems();
    EXPECT_EQ(get(w, keys::TutorialStatus), 7);
    EXPECT_EQ(get(w, keys::Tutorial), 1);
    EXPECT_FALSE(rig->Arrow->activeInHierarchy());
}

TEST(Tutorial, ASaveWaitingAtATaskDoneEarlyMovesOnAtStart) {
    World w;
    set(w, keys::FirstOpen, 1);
    set(w, keys::TutorialStatus, 3);
    set(w, keys::setprice, 1);
    Rig rig(w.runtime());
    w.frames(1);
    EXPECT_EQ(get(w, keys::TutorialStatus), 4);
    EXPECT_TRUE(rig.arrowAt(4));
}

// Leaving the store mid-intro, or the application, counts as having opened it; a deactivation before
// then also marks the store as started.
TEST(Tutorial, DeactivationAndQuitMarkTheStoreOpened) {
    World w;
    Rig rig(w.runtime());
    w.frames(1);
    rig->gameObject().setActive(false);
    EXPECT_EQ(get(w, keys::FirstOpen), 1);
    EXPECT_EQ(get(w, keys::Start), 1);

    World q;
    Rig quitting(q.runtime());
    q.frames(1);
    q.relaunch();
    EXPECT_EQ(get(q, keys::FirstOpen), 1);
    EXPECT_EQ(get(q, keys::Start), 0);
}

// The carried view: the body goes to the viewpoint and turns by its heading only, staying upright;
// the head takes the viewpoint's pitch.
TEST(Tutorial, TheViewIsCarriedToTheViewpointInOneAndAHalfSeconds) {
    World w;
    set(w, keys::FirstOpen, 1);
    Rig rig(w.runtime());
    w.frames(1);
    rig->LookTowardsNext(rig->LookDustbin);
    w.run(1.6);
    const Transform& body = rig->MainPlayer->transform();
    EXPECT_NEAR(glm::length(body.position() - Vec3(2, 0, 5)), 0, 1e-3);
    EXPECT_NEAR(body.eulerAngles().y, 90, 0.1);
    EXPECT_NEAR(body.eulerAngles().x, 0, 0.1);
    const Ref<GameObject> head = rig->MainPlayer->getComponent<FirstPersonController>()->head;
    EXPECT_NEAR(head->transform().localEulerAngles().x, 25, 0.1);
}

// Taking the counter hides the arrow and the message; leaving it with the step unchanged brings the
// arrow back at the step's point.
TEST(Tutorial, TheArrowComesBackAfterLeavingTheCounter) {
    World w;
    set(w, keys::FirstOpen, 1);
    set(w, keys::TutorialStatus, 5);
    Rig rig(w.runtime());
    w.frames(1);
    rig->ShowTutorial("Go To Checkout and wait for Customers!");
    rig->CheckOut();
    EXPECT_FALSE(rig->Arrow->activeSelf());
    EXPECT_FALSE(rig->TutorialPanel->activeSelf());
    rig->LeaveCheckOut();
    EXPECT_TRUE(rig.arrowAt(5));
}

}  // namespace
}  // namespace cardgame::testing
