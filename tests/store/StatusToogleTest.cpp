#include "store/StatusToogle.h"

#include <gtest/gtest.h>

#include "core/Prefs.h"
#include "store/DoorToogle.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

const Vec3 kOpen{0, 180, 0}, kDoorOpen{0, 80, 0};
constexpr float kTurn = 0.5f, kSwing = 1;

// The sign and the doors as the store has them; `savedOpen` is what the last visit left.
struct SignWorld {
    World world;
    GameObject& board = world.object("Sign");
    GameObject& left = world.object("LeftDoor");
    GameObject& right = world.object("RightDoor");
    StatusToogle* sign = nullptr;
    DoorToogle* doors = nullptr;

    explicit SignWorld(int savedOpen = 0) {
        writeSetting(world.runtime(), keys::StoreOpenStaus, savedOpen);
        GameObject& holder = world.object("Status");
        doors = &holder.addComponent<DoorToogle>();
        doors->leftDoor = left;
        doors->rightDoor = right;
        doors->rotation = kDoorOpen;
        doors->t = kSwing;
        sign = &holder.addComponent<StatusToogle>();
        sign->Object = board;
        sign->rotation = kOpen;
        sign->t = kTurn;
        world.frames(1);
    }
    float signYaw() const { return board.transform().localEulerAngles().y; }
    int saved() { return readSetting(world.runtime(), keys::StoreOpenStaus); }
    bool doorOpen() { return DoorToogle::DoorOpen(world.runtime()); }
};

TEST(StatusToogle, OpeningCountsOnlyWhenTheSignHasTurnedAndSwingsTheDoors) {
    SignWorld w;
    w.world.run(kSwing + 0.1);  // the doors' own opening at the start
    w.doors->ToogleDoor();      // closed again, so the sign's opening has something to do
    w.world.run(kSwing + 0.1);
    ASSERT_FALSE(w.doorOpen());

    w.sign->ToogleObject();
    w.world.run(kTurn / 2);
    EXPECT_FALSE(w.sign->Toogle);
    EXPECT_EQ(w.saved(), 0);
    w.world.run(kTurn / 2 + 0.05);
    EXPECT_TRUE(w.sign->Toogle);
    EXPECT_EQ(w.saved(), 1);
    EXPECT_NEAR(w.signYaw(), 180, 0.01f);
    EXPECT_EQ(readSetting(w.world.runtime(), keys::setShop), 1);
    w.world.run(kSwing);
    EXPECT_TRUE(w.doorOpen());
    EXPECT_NEAR(w.left.transform().localEulerAngles().y, 80, 0.01f);
    EXPECT_NEAR(w.right.transform().localEulerAngles().y, 280, 0.01f);

    // Closing turns the sign back and leaves the doors open.
    w.sign->ToogleObject();
    w.world.run(kTurn + 0.05);
    EXPECT_FALSE(w.sign->Toogle);
    EXPECT_EQ(w.saved(), 0);
    EXPECT_NEAR(w.signYaw(), 0, 0.01f);
    EXPECT_TRUE(w.doorOpen());
}

TEST(StatusToogle, AShopLeftOpenTurnsItsSignOpenAgainAtLoad) {
    SignWorld w(1);
    EXPECT_FALSE(w.sign->Toogle);
    EXPECT_TRUE(w.sign->turning());
    w.world.run(kTurn + 0.05);
    EXPECT_TRUE(w.sign->Toogle);
    EXPECT_NEAR(w.signYaw(), 180, 0.01f);
    EXPECT_EQ(readSetting(w.world.runtime(), keys::setShop), 0);  // not a use of the sign

    SignWorld closed(0);
    closed.world.run(kTurn + 0.05);
    EXPECT_FALSE(closed.sign->Toogle);
    EXPECT_NEAR(closed.signYaw(), 0, 0.01f);
}

// A toggle while the sign turns does nothing: the turn under way finishes, and the next one after it
// turns the sign the other way.
TEST(StatusToogle, AToggleDuringTheTurnIsIgnored) {
    SignWorld w;
    w.sign->ToogleObject();
    w.world.run(kTurn / 2);
    w.sign->ToogleObject();
    w.world.run(kTurn / 2 + 0.05);
    EXPECT_TRUE(w.sign->Toogle);
    EXPECT_FALSE(w.sign->turning());
    EXPECT_NEAR(w.signYaw(), 180, 0.01f);
    w.sign->ToogleObject();
    w.world.run(kTurn + 0.05);
    EXPECT_FALSE(w.sign->Toogle);
    EXPECT_EQ(w.saved(), 0);
}

TEST(DoorToogle, OpensAtStartTogglesAndOpenStaysOpen) {
    SignWorld w;
    EXPECT_FALSE(w.doorOpen());
    w.world.run(kSwing + 0.05);
    EXPECT_TRUE(w.doorOpen());
    w.doors->OpenDoor();
    w.world.run(kSwing + 0.05);
    EXPECT_TRUE(w.doorOpen());
    EXPECT_NEAR(w.left.transform().localEulerAngles().y, 80, 0.01f);
    w.doors->ToogleDoor();
    w.world.run(kSwing + 0.05);
    EXPECT_FALSE(w.doorOpen());
    EXPECT_NEAR(w.left.transform().localEulerAngles().y, 0, 0.01f);
    EXPECT_NEAR(w.right.transform().localEulerAngles().y, 0, 0.01f);
}

}  // namespace
}  // namespace cardgame::testing
