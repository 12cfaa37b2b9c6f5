#include "store/CardBoardBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "StoreWorld.h"
#include "platform/device/SavedSettings.h"
#include "platform/physics/RigidBody.h"
#include "store/StoreProduct.h"

namespace cardgame::testing {
namespace {

bool shown(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The boxes wait at the delivery point: Box 1 of 8 Ember Booster (1), Box 2 of 8 Tidal Booster (2),
// Box 3 of 10 Volt Booster (4). The bin stands by the front wall.
struct Boxes : StoreWorld {
    explicit Boxes(RuntimeOptions options = {}) : StoreWorld(options) {}
    GameObject& box(int number) { return at("DeliveryPoint/Box " + std::to_string(number)); }
    CardBoardBox& card(GameObject& b) { return *b.getComponent<CardBoardBox>(); }
    // Aims at the box from just in front of it and presses pick up; the move into the hands is over.
    CardBoardBox& carry(int number, double settle = 0.5) {
        GameObject& b = box(number);
        const Vec3 at = b.transform().position();
        aim(b, {at.x, 1.6f, at.z - 1.2f});
        detect().PikBox();
        world.run(settle);
        return card(b);
    }
    void lookAtBin() { look({2.2f, 1.6f, 5.0f}, {2.2f, 0.6f, 6.3f}); }
    void lookAtFloor() { look({2.2f, 1.6f, 5.0f}, {0.5f, 0, 4.0f}); }
    int setting(const char* key) { return runtime().service<SavedSettings>().getInt(key); }
};

TEST(CardBoardBox, ARewardedBoxCountsDownInMinutesAndSecondsAndVanishes) {
    Boxes w;
    const Ref<CardBoardBox> box = w.card(w.box(1));
    box->MakeVideo();
    EXPECT_TRUE(shown(box->ShineParticle));
    EXPECT_EQ(box->TimerTxt->text, "01:30");
    struct Step {
        double run;
        const char* text;
    };
    // Each frame shows the time read before that frame's step.
    for (const Step& s : {Step{30.5, "00:59"}, Step{55, "00:04"}, Step{4, "00:00"}}) {
        w.world.run(s.run);
        ASSERT_TRUE(box) << s.text;
        EXPECT_EQ(box->TimerTxt->text, s.text);
    }
    w.world.run(0.6);
    EXPECT_FALSE(box);  // destroyed, not only hidden
}

// The box is taken whether or not a video can play, and its count goes on in the hands.
TEST(CardBoardBox, PickingARewardedBoxStartsAVideoOnlyWhenOnline) {
    for (const bool online : {true, false}) {
        RuntimeOptions options;
        options.reachable = online;
        Boxes w(options);
        CardBoardBox& box = w.card(w.box(2));
        box.MakeVideo();
        w.runtime().log().clear();
        w.carry(2);
        const std::vector<std::string> lines = w.runtime().log().lines();
        const bool video = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("showing a rewarded video") != std::string::npos;
        });
        EXPECT_EQ(video, online);
        EXPECT_FALSE(shown(box.ShineParticle));
        EXPECT_TRUE(box.isVideo);
        EXPECT_TRUE(w.detect().ispikBox);
        EXPECT_LT(box.time, CardBoardBox::kVideoSeconds);
    }
}

TEST(CardBoardBox, ACopyMarkedRewardedBeforeActivationStartsItsCount) {
    Boxes w;
    GameObject& copy = w.runtime().instantiate(w.box(2));
    copy.setActive(false);
    copy.getComponent<CardBoardBox>()->isVideo = true;
    copy.getComponent<CardBoardBox>()->time = 3;
    copy.setActive(true);
    EXPECT_EQ(copy.getComponent<CardBoardBox>()->TimerTxt->text, "01:30");
    EXPECT_TRUE(shown(copy.getComponent<CardBoardBox>()->ShineParticle));
}

TEST(CardBoardBox, ARewardedBoxThatVanishesInTheHandsEndsTheCarryAndItsProductsCannotBePlaced) {
    Boxes w;
    DetectCollision& d = w.detect();
    Placement& slot = w.slot(3, 1);  // empty
    const Ref<CardBoardBox> box(&w.card(w.box(3)));
    box->MakeVideo();
    w.carry(3);
    d.OpenBox();
    ASSERT_EQ(d.itemcount, 10);
    d.ProductPlace(Ref<Placement>(slot));
    box->time = 0.01f;
    w.world.frames(2);
    EXPECT_FALSE(box);
    EXPECT_TRUE(d.isdetect);
    EXPECT_FALSE(d.ispikBox);
    EXPECT_FALSE(d.carriedBox());
    EXPECT_TRUE(d.BoxItems.empty());
    EXPECT_EQ(d.itemcount, 0);
    EXPECT_FALSE(shown(d.BoxItemHolder));
    d.PlaceBoxItem();
    slot.ProductPlacement();
    w.world.run(0.5);
    EXPECT_EQ(slot.ProductCounter, 0);
}

TEST(CardBoardBox, ABoxOpensOnlyInTheHandsAndOncePerCarryAndAPickUpStartsEmpty) {
    Boxes w;
    DetectCollision& d = w.detect();
    // Left over from somewhere else: a pick-up forgets it.
    d.BoxItems.emplace_back(w.box(1).transform().find("ProductHolder")->transform().child(0));
    d.itemcount = 1;
    GameObject& three = w.box(3);
    w.carry(3);
    EXPECT_TRUE(d.BoxItems.empty());
    EXPECT_EQ(d.itemcount, 0);
    EXPECT_TRUE(shown(d.BoxOpenBtn));
    d.OpenBox();
    d.OpenBox();
    EXPECT_EQ(d.itemcount, 10);
    EXPECT_EQ(d.BoxItems.size(), 10u);
    EXPECT_FALSE(shown(d.BoxOpenBtn));
    EXPECT_EQ(d.ItemsCounter->text, "Items in Box : 10");
    EXPECT_EQ(three.getComponent<Animator>()->currentState(), "Box_Open");

    // Thrown during the move into the hands: the open control never comes, and it cannot be opened.
    w.carry(1, 0.1);
    d.ThrowBox();
    w.world.run(0.5);
    EXPECT_FALSE(shown(d.BoxOpenBtn));
    d.OpenBox();
    EXPECT_EQ(d.itemcount, 0);
    EXPECT_TRUE(d.BoxItems.empty());
}

TEST(CardBoardBox, PickingABoxWhoseThrowIsWaitingKeepsItInTheHands) {
    Boxes w;
    DetectCollision& d = w.detect();
    CardBoardBox& box = w.carry(3);
    d.ThrowBox();
    EXPECT_TRUE(box.throwPending());
    w.world.run(0.2);
    d.PikBox();  // the aim still names the box
    EXPECT_FALSE(box.throwPending());
    w.world.run(1);
    EXPECT_TRUE(d.ispikBox);
    EXPECT_EQ(box.transform().parent(), d.boxPikPos);
    EXPECT_LT(glm::length(box.transform().localPosition()), 1e-5f);
}

TEST(CardBoardBox, AThrownBoxFliesAlongTheViewLandsAndComesToRest) {
    Boxes w;
    DetectCollision& d = w.detect();
    CardBoardBox& box = w.carry(3);
    w.look({0, 1.6f, 0}, {0, 0.8f, -2});  // the open middle of the room
    const Vec3 from = box.transform().position();
    d.ThrowBox();
    EXPECT_EQ(box.getComponent<Animator>()->currentState(), "Closed");  // never opened
    w.world.run(4);
    EXPECT_EQ(box.transform().parent(), d.AllObjectParent);
    const Vec3 at = box.transform().position();
    EXPECT_NEAR(at.y, 0, 0.05f) << at.x << " " << at.z;
    EXPECT_GT(box.transform().up().y, 0.99f);
    EXPECT_GT(glm::length(Vec3(at.x - from.x, 0, at.z - from.z)), 0.5f);
    EXPECT_LT(glm::length(box.getComponent<RigidBody>()->velocity()), 0.05f);
    EXPECT_EQ(box.gameObject().tag(), DetectCollision::kBox);
    EXPECT_EQ(box.productCount(), 10);  // what was not placed stays inside
}

// One glance at the bin lights it for that moment only: a throw elsewhere stays on the floor.
TEST(CardBoardBox, ABoxIsBinnedOnlyWhenTheAimIsOnTheBinAtTheThrow) {
    struct Case {
        bool lookAwayFirst;
        bool binned;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        Boxes w;
        DetectCollision& d = w.detect();
        const Ref<GameObject> box(&w.box(1));
        w.carry(1);
        w.lookAtBin();
        EXPECT_TRUE(d.aimOnBin());
        if (c.lookAwayFirst) w.lookAtFloor();
        d.ThrowBox();
        w.world.run(1.2);
        EXPECT_EQ(!box, c.binned);
        EXPECT_EQ(w.setting("setTrash"), c.binned ? 1 : 0);
        EXPECT_EQ(w.at("Furniture/Dustbin").getComponent<Animator>()->currentState(), "Idle");
        EXPECT_TRUE(d.isdetect);
    }
}

// On a fresh save the throw control waits for an empty box; an empty box can always be thrown.
TEST(CardBoardBox, TheThrowControlComesBackForAnEmptyBox) {
    Boxes w;
    DetectCollision& d = w.detect();
    GameObject& holder = *w.box(2).transform().find("ProductHolder");
    while (holder.transform().childCount() > 0) w.runtime().destroyNow(holder.transform().child(0));
    ASSERT_EQ(w.setting("setItem"), 0);
    w.carry(2);
    EXPECT_FALSE(shown(d.BoxThrowBtn));
    d.OpenBox();
    EXPECT_EQ(d.ItemsCounter->text, "No Items in Box!");
    EXPECT_TRUE(shown(d.BoxThrowBtn));
    EXPECT_FALSE(shown(d.BoxPlaceBtn));
}

// Shelf 3 holds Grove Booster (3) on its top board; a customer may have one in hand by the time
// the take is pressed.
TEST(CardBoardBox, TakingAProductChecksItIsStillOnItsSlotAndARefusalIsNotForGood) {
    Boxes w;
    DetectCollision& d = w.detect();
    Placement& slot = w.slot(3, 3);
    const Vec3 eye = w.before(3);
    w.aim(*slot.Products.back(), eye);
    ASSERT_TRUE(d.ItemBox);
    ASSERT_EQ(d.ItemBox->transform().parent(), Ref<GameObject>(&slot.gameObject()));
    GameObject& customer = w.runtime().createObject("Customer");
    d.ItemBox->transform().setParent(&customer);
    d.PikItem();
    EXPECT_FALSE(d.isItemPik);
    EXPECT_EQ(slot.ProductCounter, 10);

    w.aim(*slot.Products.front(), eye);
    d.PikItem();
    EXPECT_TRUE(d.isItemPik);
    EXPECT_EQ(d.CardPacket->sprite, d.packetsImgs[3]);
    EXPECT_TRUE(shown(d.ItemOpenBtn));
    d.OpenItemBox();
    EXPECT_TRUE(shown(d.CardPikPanel));
    EXPECT_FALSE(shown(d.inGameScreen));
    d.BackToGame();
    d.ResetPikItem();
    EXPECT_FALSE(shown(d.CardPikPanel));
    EXPECT_TRUE(shown(d.inGameScreen));
    EXPECT_FALSE(d.isItemPik);
}

}  // namespace
}  // namespace cardgame::testing
