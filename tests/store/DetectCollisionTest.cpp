#include "store/DetectCollision.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "StoreWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Outline.h"
#include "platform/ui/Button.h"
#include "store/SetOutline.h"

namespace cardgame::testing {
namespace {

bool shown(const Ref<GameObject>& button) {
    return button && button->activeSelf();
}

bool logged(Runtime& runtime, const std::string& line) {
    const std::vector<std::string> lines = runtime.log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// From inside the door: the boxes at the delivery point to the left, the street straight ahead.
struct AtTheDoor : StoreWorld {
    const Vec3 eye{0, 1.6f, 4.5f};
    GameObject& box = at("DeliveryPoint/Box 2");
    void aimBox() { aim(box, eye); }
    void lookOutside() { look(eye, {0, 1.6f, 60}); }    // nothing within reach through the door
    void lookAtWall() { look(eye, {-2, 1.6f, 6.9f}); }  // the front wall beside the door
    void lookAtFloor() { look(eye, {0, 0, 5.5f}); }
};

TEST(DetectCollision, ABoxStaysLitWhenTheAimGoesToTheSkyAndAWallSwitchesItOff) {
    AtTheDoor w;
    DetectCollision& d = w.detect();
    w.aimBox();
    EXPECT_TRUE(shown(d.BoxPikBtn));
    EXPECT_EQ(d.aimedBox(), Ref<GameObject>(w.box));
    EXPECT_EQ(d.currentHighlight(), w.box.getComponent<SetOutline>());
    EXPECT_TRUE(w.box.getComponent<Outline>()->enabled());

    w.lookOutside();
    EXPECT_TRUE(shown(d.BoxPikBtn));
    EXPECT_TRUE(w.box.getComponent<Outline>()->enabled());

    w.lookAtWall();
    EXPECT_FALSE(shown(d.BoxPikBtn));
    EXPECT_FALSE(d.currentHighlight());
    EXPECT_FALSE(d.aimedBox());
    EXPECT_FALSE(w.box.getComponent<Outline>()->enabled());
    EXPECT_TRUE(shown(d.WallBtn));
    EXPECT_TRUE(logged(w.runtime(), "Box 2"));
}

TEST(DetectCollision, TheWallAndTheFloorEachShowOnlyTheirOwnButton) {
    AtTheDoor w;
    DetectCollision& d = w.detect();
    struct Step {
        void (AtTheDoor::*look)();
        bool wall, floor;
    };
    for (const Step& s :
         {Step{&AtTheDoor::lookAtWall, true, false}, Step{&AtTheDoor::lookAtFloor, false, true},
          Step{&AtTheDoor::lookAtFloor, false, true}, Step{&AtTheDoor::lookAtWall, true, false},
          Step{&AtTheDoor::lookOutside, true, false}}) {
        (w.*s.look)();
        EXPECT_EQ(shown(d.WallBtn), s.wall);
        EXPECT_EQ(shown(d.FloorBtn), s.floor);
    }
}

// Shelf 3 faces the room with Grove Booster (3) on its top board and Volt Booster (4) below it.
TEST(DetectCollision, AProductOffersToTakeItAndItsLabelOffersItsPrice) {
    StoreWorld w;
    DetectCollision& d = w.detect();
    const Vec3 eye = w.before(3);
    const Ref<GameObject> product = w.slot(3, 3).Products.front();
    w.aim(*product, eye);
    EXPECT_TRUE(shown(d.ItemPikBtn));
    EXPECT_EQ(d.ItemBox, product);
    EXPECT_FALSE(shown(d.SetPriceBtn));

    w.aim(w.label(3, 3), eye);
    EXPECT_TRUE(shown(d.SetPriceBtn));
    EXPECT_EQ(d.priceId(), 3);
    EXPECT_FALSE(shown(d.ItemPikBtn));
    EXPECT_FALSE(d.ItemBox);
    w.aim(w.label(3, 2), eye);
    EXPECT_EQ(d.priceId(), 4);
}

TEST(DetectCollision, WhileAProductIsTakenTheTakeButtonNeverShowsAndTheTakenOneStays) {
    StoreWorld w;
    DetectCollision& d = w.detect();
    const Ref<GameObject> taken = w.slot(3, 2).Products.front();
    d.isItemPik = true;
    d.ItemBox = taken;
    w.aim(*w.slot(3, 3).Products.front(), w.before(3));
    EXPECT_FALSE(shown(d.ItemPikBtn));
    EXPECT_EQ(d.ItemBox, taken);
    w.aim(w.label(3, 3), w.before(3));
    EXPECT_EQ(d.ItemBox, taken);
}

// Looking from another target to a box never leaves that target's button up beside the box's.
TEST(DetectCollision, ABoxTakesOverFromTheButtonsOfOtherTargets) {
    AtTheDoor w;
    DetectCollision& d = w.detect();
    w.lookAtWall();
    ASSERT_TRUE(shown(d.WallBtn));
    w.aimBox();
    EXPECT_FALSE(shown(d.WallBtn));
    EXPECT_TRUE(shown(d.BoxPikBtn));

    w.aim(*w.slot(3, 3).Products.front(), w.before(3));
    ASSERT_TRUE(shown(d.ItemPikBtn));
    w.aimBox();
    EXPECT_FALSE(shown(d.ItemPikBtn));
    EXPECT_FALSE(d.ItemBox);
}

TEST(DetectCollision, AnEmptyShelfIsLitAndOffersToBePickedUp) {
    StoreWorld w;
    DetectCollision& d = w.detect();
    w.look(w.before(4), w.shelfRoot(4).transform().position() + Vec3(0, 0.8f, 0));
    EXPECT_TRUE(shown(d.shelfPikBtn));
    EXPECT_EQ(d.aimedShelf(), Ref<GameObject>(w.shelfRoot(4)));
    EXPECT_EQ(d.currentHighlight(), w.shelf(4).gameObject().getComponent<SetOutline>());
}

TEST(DetectCollision, OccupiedTheControllerSwitchesTheHighlightOffAndKeepsTheButtons) {
    AtTheDoor w;
    DetectCollision& d = w.detect();
    w.aimBox();
    d.isdetect = false;
    w.world.frames(1);
    EXPECT_FALSE(d.currentHighlight());
    EXPECT_FALSE(w.box.getComponent<Outline>()->enabled());
    EXPECT_TRUE(logged(w.runtime(), "Box 2"));
    w.lookAtWall();
    EXPECT_FALSE(shown(d.WallBtn));  // no aim while occupied
}

TEST(DetectCollision, TheNameBoardLightsItsOutlineAndTheTypedNameGoesOnIt) {
    StoreWorld w;
    DetectCollision& d = w.detect();
    GameObject& board = w.at("NameBoard");
    const Vec3 eye{0.5f, 1.6f, 4.5f};
    w.look(eye, {-2, 1.6f, 6.9f});
    EXPECT_FALSE(shown(d.StoreNameBtn));
    w.aim(board, eye);
    EXPECT_TRUE(d.isUpdateTitle);
    EXPECT_TRUE(shown(d.StoreNameBtn));
    EXPECT_TRUE(board.getComponent<Outline>()->enabled());
    ASSERT_TRUE(d.StoreNameBtn->getComponent<Button>()->click());  // opens the name panel
    w.look(eye, {-2, 1.6f, 6.9f});
    EXPECT_FALSE(d.isUpdateTitle);
    EXPECT_FALSE(shown(d.StoreNameBtn));
    EXPECT_FALSE(board.getComponent<Outline>()->enabled());

    struct Case {
        std::string typed, shown;
    };
    for (const Case& c :
         {Case{"  Corner Cards ", "Corner Cards"}, Case{"   ", "Corner Cards"}, Case{"", "Corner Cards"},
          Case{"The Longest Card Shop In Town", "The Longest Card Sho"}}) {
        ASSERT_TRUE(d.NameInputTxt->submit(c.typed));
        EXPECT_EQ(d.NameTxt->text, c.shown) << '"' << c.typed << '"';
    }
}

TEST(DetectCollision, SlotCollidersAnswerTheAimOnlyWhileABoxIsCarried) {
    StoreWorld w;
    DetectCollision& d = w.detect();
    ASSERT_EQ(d.placementColliders.size(), 18u);  // every slot of the five shelves
    const auto enabled = [&] {
        return std::count_if(d.placementColliders.begin(), d.placementColliders.end(),
                             [](const Ref<Collider>& c) { return c->enabled(); });
    };
    EXPECT_EQ(enabled(), 0);
    d.SetColliderStatus(true);
    EXPECT_EQ(enabled(), 18);
    d.ispikBox = true;
    d.AddCollider(w.world.object("Extra").addComponent<BoxCollider>());
    EXPECT_EQ(enabled(), 19);
}

// Carrying Box 1 (8 Ember Booster) before shelf 3, whose bottom slot is empty.
struct Carrying : StoreWorld {
    Carrying() {
        aim(at("DeliveryPoint/Box 1"), {-2.6f, 1.6f, 4.0f});
        detect().PikBox();
        world.run(0.5);
        detect().OpenBox();
    }
    Placement& empty = slot(3, 1);
    void lookAtEmptySlot(float fromZ = 1.0f) { look({-3.2f, 1.6f, fromZ}, {-3.2f, 0.3f, 2.3f}); }
};

TEST(DetectCollision, TheCarriedBoxNeverBlocksTheAimAndLeavingASlotPutsItOut) {
    Carrying w;
    DetectCollision& d = w.detect();
    // Straight ahead of the eye, right on the aim's line.
    d.boxPikPos->transform().setLocalPosition({0, 0, 0.5f});
    w.lookAtEmptySlot();
    EXPECT_EQ(d.currentHighlight(), Ref<SetOutline>());
    EXPECT_EQ(d.NotifyPlace, Ref<Placement>(w.empty));
    EXPECT_TRUE(shown(d.BoxPlaceBtn));
    EXPECT_TRUE(w.empty.mesh->drawn());
    w.look({-3.2f, 1.6f, 1.0f}, {-3.2f, 0, 0});  // the floor
    EXPECT_FALSE(shown(d.BoxPlaceBtn));
    EXPECT_FALSE(w.empty.mesh->drawn());
}

TEST(DetectCollision, WhileCarryingSlotsBeyondFourAreNotExaminedWhateverTheRayLength) {
    Carrying w;
    DetectCollision& d = w.detect();
    d.RayLength = 20;
    w.lookAtEmptySlot(-3.0f);
    EXPECT_FALSE(shown(d.BoxPlaceBtn));
    EXPECT_FALSE(d.NotifyPlace);
    w.lookAtEmptySlot(1.0f);
    EXPECT_TRUE(shown(d.BoxPlaceBtn));
}

}  // namespace
}  // namespace cardgame::testing
