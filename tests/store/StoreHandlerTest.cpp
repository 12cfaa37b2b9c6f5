#include "store/StoreHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OrderWorld.h"
#include "platform/physics/BoxCollider.h"
#include "store/CardBoardBox.h"
#include "store/DayLedger.h"
#include "store/Placement.h"
#include "store/Shelf.h"

namespace cardgame::testing {
namespace {

// The floor rectangle an object's collider covers, in the world's axes.
struct Footprint {
    Vec2 centre;
    Vec2 half;
};
Footprint footprint(GameObject& object) {
    const BoxCollider& c = *object.getComponent<BoxCollider>();
    const Transform& t = object.transform();
    const Vec3 at = t.transformPoint(c.center);
    const Vec3 x = t.right() * (c.size.x / 2), z = t.forward() * (c.size.z / 2);
    return {{at.x, at.z}, {std::abs(x.x) + std::abs(z.x), std::abs(x.z) + std::abs(z.z)}};
}
bool overlap(const Footprint& a, const Footprint& b) {
    const Vec2 reach = a.half + b.half - Vec2(1e-4f);
    return std::abs(a.centre.x - b.centre.x) < reach.x && std::abs(a.centre.y - b.centre.y) < reach.y;
}
void expectApart(const std::vector<GameObject*>& objects) {
    for (size_t i = 0; i < objects.size(); ++i)
        for (size_t j = i + 1; j < objects.size(); ++j)
            EXPECT_FALSE(overlap(footprint(*objects[i]), footprint(*objects[j])))
                << objects[i]->name() << " " << i << " and " << j;
}

TEST(StoreHandler, BuyingTakesTheTotalFromCashAndDeliversEveryBoxAtOnce) {
    OrderWorld w(100);
    w.order("Ember Booster", 2);
    EXPECT_EQ(w.handler().CartTotal, 64);
    w.handler().BuyProducts();
    EXPECT_EQ(w.cash(), 36);
    EXPECT_EQ(DayLedger::instance(w.runtime())->stockSpent, 64);  // the day's spending
    EXPECT_EQ(w.named("Box Ember Booster").size(), 2u);
    EXPECT_TRUE(w.handler().ItemPurchased.empty());
    EXPECT_EQ(w.handler().CartTotalTxt->text, "$0.00");
    EXPECT_FALSE(w.handler().NoEnoughCashPanel->activeSelf());
    for (GameObject* box : w.named("Box Ember Booster")) EXPECT_EQ(box->tag(), "Box");

    // An empty cart costs nothing and delivers nothing.
    w.handler().BuyProducts();
    EXPECT_EQ(w.cash(), 36);
    EXPECT_EQ(w.named("Box Ember Booster").size(), 2u);
}

TEST(StoreHandler, NotEnoughCashShowsTheNoticeAndChangesNothing) {
    OrderWorld w(50);
    w.order("Ember Booster", 2);
    w.handler().BuyProducts();
    EXPECT_TRUE(w.handler().NoEnoughCashPanel->activeSelf());
    EXPECT_EQ(w.cash(), 50);
    EXPECT_EQ(DayLedger::instance(w.runtime())->stockSpent, 0);
    EXPECT_EQ(w.handler().CartTotal, 64);
    EXPECT_EQ(w.handler().ItemPurchased.size(), 1u);
    EXPECT_TRUE(w.named("Box Ember Booster").empty());
}

TEST(StoreHandler, AnOrderBringsAtMostItsCapOfDeliveries) {
    OrderWorld w(1'000'000);
    w.order("Ember Booster", StoreHandler::kMaxOrderDeliveries - 5);
    w.order("Tidal Booster", 5);
    w.order("Grove Booster", 1);  // one over: refused
    EXPECT_EQ(w.handler().ItemPurchased.size(), 2u);
    EXPECT_EQ(w.handler().CartTotal, StoreHandler::kMaxOrderDeliveries * 32);
}

TEST(StoreHandler, TheBoxesOfAFullOrderLieSpreadOverThePointsWithoutOverlapping) {
    OrderWorld w(1'000'000);
    w.order("Starlight Tin", 8);
    w.order("Dune Starter Deck", 6);
    w.order("Ember Booster", 6);  // the widest boxes
    w.handler().BuyProducts();
    std::vector<GameObject*> boxes;
    for (const char* name : {"Box Starlight Tin", "Box Dune Starter Deck", "Box Ember Booster"})
        for (GameObject* box : w.named(name)) boxes.push_back(box);
    ASSERT_EQ(boxes.size(), static_cast<size_t>(StoreHandler::kMaxOrderDeliveries));
    std::vector<GameObject*> floor = boxes;
    floor.push_back(&w.at("DeliveryPoint/Box 1"));
    floor.push_back(&w.at("DeliveryPoint/Box 2"));
    for (int n = 1; n <= 5; ++n) floor.push_back(&*w.shelfRoot(n).transform().child(0));
    expectApart(floor);
    // Each delivery point takes its share.
    for (const Ref<GameObject>& point : w.handler().ProductSpawnPos) {
        const Vec3 p = point->transform().position();
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](GameObject* b) {
            return glm::distance(b->transform().position(), p) < 1e-3f;
        }));
    }
}

TEST(StoreHandler, ShelvesOrderedTogetherStandApartAndWorkLikeTheAuthoredOnes) {
    OrderWorld w(1'000'000);
    w.order("Small_Shelf", StoreHandler::kMaxOrderDeliveries / 2);
    w.order("Large_Shelf", StoreHandler::kMaxOrderDeliveries / 2);
    w.handler().BuyProducts();
    std::vector<GameObject*> shelves;
    for (const char* kind : {"Small_Shelf", "Large_Shelf"})
        for (GameObject* root : w.named(kind)) {
            shelves.push_back(root->transform().child(0).get());
            const Ref<Shelf> shelf = root->transform().child(0)->getComponent<Shelf>();
            ASSERT_TRUE(shelf);
            EXPECT_EQ(shelf->shelfParts.size(), std::string(kind) == "Small_Shelf" ? 3u : 4u);
            for (const Ref<GameObject>& part : shelf->shelfParts)
                EXPECT_TRUE(part->getComponent<Placement>());
        }
    ASSERT_EQ(shelves.size(), static_cast<size_t>(StoreHandler::kMaxOrderDeliveries));
    // Apart from each other and from the shelves already standing, and inside the room.
    for (int n = 1; n <= 5; ++n) shelves.push_back(&*w.shelfRoot(n).transform().child(0));
    expectApart(shelves);
    for (GameObject* shelf : shelves) {
        const Footprint f = footprint(*shelf);
        EXPECT_LE(std::abs(f.centre.x) + f.half.x, 10.0f);
        EXPECT_LE(std::abs(f.centre.y) + f.half.y, 7.0f);
    }
    EXPECT_EQ(w.cash(), 1'000'000 - 10 * 150 - 10 * 250);
}

TEST(StoreHandler, ARewardedBoxIsACopyOfACardProductsBoxAtADeliveryPoint) {
    OrderWorld w;
    for (int i = 0; i < 20; ++i) {
        const Ref<GameObject> box = w.handler().InstanciateRewardedBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->tag(), "Box");
        ASSERT_TRUE(box->getComponent<CardBoardBox>());
        EXPECT_TRUE(box->getComponent<CardBoardBox>()->isVideo);
        const bool atPoint = std::any_of(w.handler().ProductSpawnPos.begin(),
                                         w.handler().ProductSpawnPos.end(), [&](const Ref<GameObject>& p) {
                                             return glm::distance(p->transform().position(),
                                                                  box->transform().position()) < 1e-3f;
                                         });
        EXPECT_TRUE(atPoint);
    }
}

TEST(StoreHandler, RewardedBoxesComeAt90SecondsAndEvery150After) {
    StoreWorld w;
    DetectCollision& detect = w.detect();
    w.world.run(89.5);
    EXPECT_FALSE(detect.VideoBox);
    w.world.run(1);
    const Ref<GameObject> first = detect.VideoBox;
    ASSERT_TRUE(first);
    w.world.run(89);
    EXPECT_EQ(detect.VideoBox, first);
    w.world.run(1);
    EXPECT_FALSE(first);  // not picked up within its 90 s, it is gone
    w.world.run(59);
    EXPECT_FALSE(detect.VideoBox);
    w.world.run(1);
    EXPECT_TRUE(detect.VideoBox);
}

}  // namespace
}  // namespace cardgame::testing
