#include "store/Shelf.h"

#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "platform/nav/NavObstacle.h"
#include "store/ObjectSpawnCheck.h"
#include "store/SetOutline.h"
#include "store/StoreHandler.h"

namespace cardgame::testing {
namespace {

// Moving the empty Small_Shelf 4 (at x 3.2, z 2.4) about the open middle of the store.
struct Mover : StoreWorld {
    Shelf& moved = shelf(4);

    // Aims at the shelf and presses its button.
    void pickUp() {
        aim(moved.gameObject(), before(4));
        ASSERT_TRUE(detect().shelfPikBtn->activeSelf());
        detect().PikShelf();
        world.frames(1);
    }
    // The player's feet at (x, z), facing `yaw`: the preview stands ahead of them.
    void stand(float x, float z, float yaw = 0) {
        Transform& body = Camera::main(runtime())->transform().parent()->transform();
        body.setPosition({x, 0, z});
        body.setEulerAngles({0, yaw, 0});
        world.frames(2);
    }
    ObjectSpawnCheck& check() { return *moved.preview()->getComponent<ObjectSpawnCheck>(); }
    float previewYaw() { return moved.preview()->transform().localEulerAngles().y; }
};

TEST(Shelf, EachTurnIsOneStepFurtherAndANewCarryStartsStraight) {
    Mover m;
    m.pickUp();
    ASSERT_TRUE(m.moved.preview());
    EXPECT_TRUE(m.detect().shelfRotateBtn->activeSelf());
    for (int press = 0; press < 3; ++press) {
        m.detect().RotateShelf();
        m.world.run(0.3);
    }
    EXPECT_NEAR(m.previewYaw(), 135, 1e-3);
    // Presses that come before the last turn is over still add a step each.
    m.detect().RotateShelf();
    m.world.frames(2);
    m.detect().RotateShelf();
    m.world.run(0.3);
    EXPECT_NEAR(m.previewYaw(), 225, 1e-3);

    m.stand(0, -3);
    m.detect().PlaceShelf();
    m.world.run(1);
    m.pickUp();
    EXPECT_NEAR(m.previewYaw(), 0, 1e-3);
    m.detect().RotateShelf();
    m.world.run(0.3);
    EXPECT_NEAR(m.previewYaw(), 45, 1e-3);
}

// Into stocked Small_Shelf 3 (whose own collider is off: its frame still counts), then clear of it.
TEST(Shelf, PlacingIsRefusedWhileThePreviewIsRedAndTheShelfSettlesBeforeItCanBePickedAgain) {
    Mover m;
    m.pickUp();
    m.stand(-3.2f, 0);
    EXPECT_FALSE(m.check().isSpawn);
    m.detect().PlaceShelf();
    m.world.frames(2);
    EXPECT_TRUE(m.moved.preview() && m.moved.preview()->activeSelf());
    EXPECT_FALSE(m.detect().isdetect);
    EXPECT_TRUE(m.detect().shelfPlaceBtn->activeSelf());
    EXPECT_TRUE(m.moved.mainShelf()->transform().isChildOf(*m.detect().shelfPikPos));

    m.stand(0, -3, 90);
    EXPECT_TRUE(m.check().isSpawn);
    const Vec3 target = m.moved.preview()->transform().position();
    m.detect().PlaceShelf();
    EXPECT_TRUE(m.detect().isdetect);
    EXPECT_FALSE(m.detect().shelfPlaceBtn->activeSelf());
    EXPECT_FALSE(m.detect().shelfRotateBtn->activeSelf());
    m.world.run(0.2);  // gliding
    m.aim(m.moved.gameObject(), m.moved.mainShelf()->transform().position() + Vec3(-1.5f, 1.6f, 0));
    EXPECT_FALSE(m.detect().shelfPikBtn->activeSelf());
    m.detect().PikShelf();
    EXPECT_TRUE(m.detect().isdetect) << "a gliding shelf is not picked up";

    m.world.run(1);
    const Transform& placed = m.moved.mainShelf()->transform();
    EXPECT_NEAR(placed.position().x, target.x, 1e-3);
    EXPECT_NEAR(placed.position().z, target.z, 1e-3);
    EXPECT_NEAR(placed.position().y, Shelf::kFloorY, 1e-3);
    EXPECT_NEAR(placed.eulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(placed.isChildOf(*m.detect().shelfParent) || m.moved.mainShelf() == m.detect().shelfParent);
    EXPECT_FALSE(m.moved.preview());
    // Carved out where it stands now.
    const Ref<NavObstacle> obstacle = m.moved.gameObject().getComponent<NavObstacle>();
    ASSERT_TRUE(obstacle->carved());
    EXPECT_NEAR(obstacle->carvedBox().center.x, target.x, 1e-2);
    EXPECT_NEAR(obstacle->carvedBox().center.z, target.z, 1e-2);
    m.aim(m.moved.gameObject(), placed.position() + Vec3(-1.5f, 1.6f, 0));
    EXPECT_FALSE(m.moved.moving());
    EXPECT_EQ(m.detect().aimedShelf(), m.moved.mainShelf());
    EXPECT_TRUE(m.detect().shelfPikBtn->activeSelf());
}

// Bought at the desk: it stands at the shelf delivery point, moves like the others, and its shopping
// point is listed for customers as soon as one of its slots holds a product.
TEST(Shelf, ADeliveredShelfMovesAndServesCustomersOnceStocked) {
    StoreWorld w;
    StoreHandler& handler = *w.at("Canvas/ShopPanel").getComponent<StoreHandler>();
    handler.ItemPurchased = {handler.Items[0]};
    handler.ItemQuantity = {1};
    handler.InstanciateProduct();
    w.world.frames(2);
    GameObject& root = *w.runtime().findByName("Small_Shelf");
    Shelf& bought = *root.transform().child(0)->getComponent<Shelf>();
    EXPECT_TRUE(bought.ShelfPos);
    w.aim(bought.gameObject(), root.transform().position() + Vec3(0, 1.6f, 2));
    EXPECT_TRUE(w.detect().shelfPikBtn->activeSelf());

    const Ref<GameObject> point = root.transform().find("ShoppingPoint/ClientPos");
    GameObject& slot = *root.transform().find("Shelf/Slot 1/Placement");
    GameObject& unit = w.world.object("Unit", &slot);
    unit.setTag(DetectCollision::kItemBox);
    slot.getComponent<Placement>()->CheckStatus();
    const auto& listed = w.detect().clientPos;
    EXPECT_NE(std::find(listed.begin(), listed.end(), point), listed.end());
}

TEST(Shelf, AVegetableShelfHangsItsPreviewFromItsOwnPointAndSettlesHigher) {
    Mover m;
    m.moved.Vegie = true;
    m.pickUp();
    EXPECT_TRUE(m.moved.preview()->transform().isChildOf(*m.detect().vegieShelfPos));
    m.stand(0, -3);
    m.detect().PlaceShelf();
    m.world.run(1);
    EXPECT_NEAR(m.moved.mainShelf()->transform().position().y, Shelf::kVegieY, 1e-3);
}

// While carried, its old place is free for walkers.
TEST(Shelf, ACarriedShelfGivesItsFloorBack) {
    Mover m;
    const Ref<NavObstacle> obstacle = m.moved.gameObject().getComponent<NavObstacle>();
    EXPECT_TRUE(obstacle->carved());
    m.pickUp();
    EXPECT_FALSE(obstacle->carved());
}

TEST(Shelf, AStockedShelfIsLockedAndEmptyingItKeepsItLockedUntilABoxIsThrown) {
    StoreWorld w;
    Shelf& stocked = w.shelf(3);
    EXPECT_EQ(stocked.shelfChilds, 2);
    EXPECT_FALSE(stocked.SelfCollider->enabled());
    Shelf& empty = w.shelf(4);
    EXPECT_EQ(empty.shelfChilds, 0);
    EXPECT_TRUE(empty.SelfCollider->enabled());
    EXPECT_EQ(empty.mainShelf(), Ref<GameObject>(w.shelfRoot(4)));

    GameObject& bag = w.world.object("Bag");
    for (int slot = 1; slot <= 3; ++slot)
        while (w.slot(3, slot).BuyProduct(bag) != 0) {
        }
    EXPECT_EQ(stocked.shelfChilds, 0);
    EXPECT_FALSE(stocked.SelfCollider->enabled());

    // An opened box switches every empty shelf off, its throw on again.
    w.detect().SetUpSelfCollider(false);
    EXPECT_FALSE(empty.SelfCollider->enabled());
    w.detect().SetUpSelfCollider(true);
    EXPECT_TRUE(stocked.SelfCollider->enabled());
    EXPECT_TRUE(empty.SelfCollider->enabled());
    EXPECT_FALSE(w.shelf(1).SelfCollider->enabled());  // still stocked
}

TEST(Shelf, AShelfHoldingOneProductIsNeverLitByTheAim) {
    StoreWorld w;
    GameObject& bag = w.world.object("Bag");
    while (w.slot(3, 2).BuyProduct(bag) != 0) {
    }
    while (w.slot(3, 3).ProductCounter > 1) w.slot(3, 3).PikProductPlayer(bag);
    ASSERT_EQ(w.slot(3, 3).ProductCounter, 1);
    const Ref<SetOutline> outline = w.shelf(3).gameObject().getComponent<SetOutline>();
    // Across the empty bottom board, where only the shelf's own collider could stop the aim.
    w.look(w.before(3), w.row(3, 1).transform().position() + Vec3(0, 0.15f, 0));
    EXPECT_FALSE(outline->Toogle);
    EXPECT_FALSE(w.detect().currentHighlight());
    EXPECT_FALSE(w.detect().shelfPikBtn->activeSelf());
}

}  // namespace
}  // namespace cardgame::testing
