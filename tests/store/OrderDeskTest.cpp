#include "store/OrderDesk.h"

#include <gtest/gtest.h>

#include "OrderWorld.h"

namespace cardgame::testing {
namespace {

struct Desk {
    StoreWorld& w;
    OrderDesk& desk() { return *w.at("Furniture/OrderDesk").getComponent<OrderDesk>(); }
    GameObject& player() { return w.at("Player"); }
    GameObject& controls() { return w.at("Canvas/TouchControlls"); }
    GameObject& screen() { return w.at("Canvas/ShopPanel"); }
};

TEST(OrderDesk, TheWalkInHidesTheControlsAndOpensTheScreenTheWalkBackGivesThemBack) {
    StoreWorld w;
    Desk d{w};
    d.desk().OrderItems();
    EXPECT_FALSE(d.controls().activeSelf());
    EXPECT_FALSE(w.detect().isdetect);
    EXPECT_FALSE(d.screen().activeSelf());  // on arrival
    w.world.run(d.desk().t + 0.1);
    EXPECT_TRUE(d.screen().activeSelf());
    EXPECT_TRUE(d.desk().leaveBtn->activeInHierarchy());
    EXPECT_LT(glm::distance(d.player().transform().position(), d.desk().orderPos), 1e-3f);
    EXPECT_EQ(readSetting(w.runtime(), keys::setOrder), 1);
    // The player faces the desk.
    const Vec3 toDesk = d.desk().transform().position() - d.player().transform().position();
    EXPECT_GT(glm::dot(glm::normalize(Vec3(toDesk.x, 0, toDesk.z)), d.player().transform().forward()), 0.99f);

    d.desk().LeaveDesk();
    EXPECT_FALSE(d.desk().leaveBtn->activeSelf());
    w.world.run(d.desk().t + 0.1);
    EXPECT_TRUE(d.controls().activeSelf());
    EXPECT_TRUE(w.detect().isdetect);
    EXPECT_FALSE(d.screen().activeSelf());
    EXPECT_LT(glm::distance(d.player().transform().position(), d.desk().backPos), 1e-3f);
}

TEST(OrderDesk, TheDeskRefusesAPlayerWhoCarriesSomethingOrIsAlreadyThere) {
    StoreWorld w;
    Desk d{w};
    const Vec3 start = d.player().transform().position();
    // Carrying a box or a shelf, or standing at the counter: the aim is not free.
    w.detect().ispikBox = true;
    w.detect().isdetect = false;
    d.desk().OrderItems();
    w.world.run(1);
    EXPECT_TRUE(d.controls().activeSelf());
    EXPECT_FALSE(d.screen().activeSelf());
    EXPECT_EQ(d.player().transform().position(), start);

    w.detect().ispikBox = false;
    w.detect().isdetect = true;
    d.desk().OrderItems();
    w.world.run(1);
    d.desk().OrderItems();  // again, at the desk: nothing more happens
    w.world.run(1);
    EXPECT_TRUE(d.screen().activeSelf());
    EXPECT_FALSE(d.controls().activeSelf());
    d.desk().LeaveDesk();
    w.world.run(1);
    EXPECT_TRUE(d.controls().activeSelf());
    d.desk().LeaveDesk();  // already away
    w.world.run(1);
    EXPECT_TRUE(w.detect().isdetect);
}

TEST(OrderDesk, TheDesksButtonShowsOnlyWhileTheAimRestsOnTheDeskWithinReach) {
    StoreWorld w;
    Desk d{w};
    GameObject& button = *d.desk().orderBtn;
    GameObject& desk = w.at("Furniture/OrderDesk");
    const Vec3 near = desk.transform().position() + Vec3(0, 1.6f, 2.5f);
    w.aim(desk, near);
    EXPECT_TRUE(button.activeSelf());
    w.aim(desk, desk.transform().position() + Vec3(0, 1.6f, 6));
    EXPECT_FALSE(button.activeSelf());
    w.aim(w.shelfRoot(3).transform().child(0).operator*(), w.before(3));
    EXPECT_FALSE(button.activeSelf());
    w.aim(desk, near);
    w.detect().ispikBox = true;
    w.world.frames(1);
    EXPECT_FALSE(button.activeSelf());
}

}  // namespace
}  // namespace cardgame::testing
