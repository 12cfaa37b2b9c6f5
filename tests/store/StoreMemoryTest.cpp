#include "store/StoreMemory.h"

#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "cards/CardBook.h"
#include "platform/core/DebugLog.h"
#include "platform/device/SnapshotDatabase.h"
#include "scenes/store/ProductModel.h"
#include "scenes/store/StoreContent.h"
#include "store/CardBoardBox.h"
#include "store/Catalogue.h"
#include "store/StoreHandler.h"
#include "store/StoreKeeper.h"

namespace cardgame::testing {
namespace {

// The store with a few things changed the player's way would change them: a slot stocked, an empty
// shelf moved and turned, a shelf bought, a price set, a box thrown into the room, one rewarded, the
// board renamed, two cards in the collection book.
struct Kept : StoreWorld {
    GameObject& box(int number) { return at("DeliveryPoint/Box " + std::to_string(number)); }
    StoreKeeper& keeper() { return *runtime().findObjectOfType<StoreKeeper>(); }
    StoreSnapshot capture() { return keeper().capture(); }

    void change() {
        Placement& slot = this->slot(3, 1);
        {
            Runtime::Batch batch(runtime());  // the units take their records' values as the batch closes
            stockSlot(runtime(), slot, *Catalogue::of(runtime()).record(4), 5,
                      loadStoreContent().catalogue.unit);
        }
        slot.CheckStatus();
        Transform& shelf = shelfRoot(4).transform();
        shelf.setPosition(shelf.position() + Vec3(0.5f, 0, -0.4f));
        shelf.setRotation(math::fromEuler({0, 135, 0}));
        Catalogue::of(runtime()).record(3)->Product_Price = 15;
        GameObject& thrown = box(2);
        thrown.transform().setParent(detect().AllObjectParent.get());
        thrown.transform().setPosition({1.0f, 0, 2.0f});
        CardBoardBox& rewarded = *box(1).getComponent<CardBoardBox>();
        rewarded.MakeVideo();
        rewarded.time = 42;
        detect().NameTxt->setText("Corner Cards");
        CardBook& book = *runtime().findObjectOfType<CardBook>(true);
        book.AddCard("card 7");
        book.AddCard("card 2");
        const StoreHandler& desk = *runtime().findObjectOfType<StoreHandler>(true);
        for (const Ref<GameObject>& item : desk.Items)
            if (item && item->name() == Catalogue::kLargeShelf) {
                runtime().instantiate(*item, {-6.5f, 0, 0.8f}, math::fromEuler({0, 90, 0}));
                break;
            }
        world.frames(1);
    }
    void reenter() {
        runtime().loadSceneNow(1);
        runtime().loadSceneNow(2);
        world.frames(1);
    }
    void relaunch() {
        world.relaunch();
        registerScenes(runtime());
        runtime().loadSceneNow(2);
        world.frames(1);
    }
};

void expectSameStore(const StoreSnapshot& was, const StoreSnapshot& is) {
    EXPECT_EQ(is.shelves, was.shelves);
    EXPECT_EQ(is.prices, was.prices);
    EXPECT_EQ(is.name, was.name);
    EXPECT_EQ(is.cards, was.cards);
    ASSERT_EQ(is.boxes.size(), was.boxes.size());
    for (size_t i = 0; i < was.boxes.size(); ++i) {
        const StoreSnapshot::Box &a = was.boxes[i], &b = is.boxes[i];
        SCOPED_TRACE(a.name);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.product, a.product);
        EXPECT_EQ(b.count, a.count);
        EXPECT_EQ(b.lies, a.lies);
        EXPECT_EQ(b.rewarded, a.rewarded);
        EXPECT_NEAR(b.seconds, a.seconds, 0.2f);
        EXPECT_LT(glm::distance(b.at, a.at), 0.05f);
    }
}

TEST(StoreMemory, AStockedStoreIsAsItWasLeftAfterTheMenuAndAfterARelaunch) {
    Kept w;
    w.change();
    const StoreSnapshot left = w.capture();
    ASSERT_EQ(left.boxes.size(), 3u);
    ASSERT_EQ(left.shelves.back().name, Catalogue::kLargeShelf);  // the one bought

    for (const bool relaunch : {false, true}) {
        SCOPED_TRACE(relaunch ? "relaunched" : "back from the menu");
        relaunch ? w.relaunch() : w.reenter();
        expectSameStore(left, w.capture());
        EXPECT_EQ(w.slot(3, 1).ProductCounter, 5);
        EXPECT_EQ(w.slot(3, 1).PriceLableTxt->text,
                  "$" + std::to_string(Catalogue::of(w.runtime()).record(4)->Product_Price));
        EXPECT_EQ(w.slot(3, 3).PriceLableTxt->text, "$15");
        EXPECT_EQ(w.detect().NameTxt->text, "Corner Cards");
        EXPECT_EQ(w.at("AllObjectParent/Box 2").getComponent<CardBoardBox>()->productCount(), 8);
        const CardBoardBox& rewarded = *w.box(1).getComponent<CardBoardBox>();
        EXPECT_TRUE(rewarded.isVideo);
        EXPECT_TRUE(rewarded.ShineParticle->activeInHierarchy());
        EXPECT_TRUE(w.runtime().log().lines().empty() ||
                    w.runtime().log().lines().back().find("Store memory") == std::string::npos);
    }
}

// Pausing writes the store at once: a process killed while in the background loses nothing.
TEST(StoreMemory, PausingWritesTheStoreAtOnce) {
    Kept w;
    w.change();
    w.runtime().setPaused(true);
    const SnapshotDatabase file(w.world.dataDir() / StoreMemory::kFileName,
                                {StoreMemory::kOwner, StoreSnapshot::kVersion, "test"});
    ASSERT_TRUE(file.loaded());
    std::string problem;
    const auto kept = StoreSnapshot::fromText(*file.loaded(), problem);
    ASSERT_TRUE(kept) << problem;
    EXPECT_EQ(kept->shelves, w.capture().shelves);
}

// Carried when the store is left, a box comes back lying at the delivery point past the boxes
// waiting there, with what was still in it.
TEST(StoreMemory, ABoxInTheHandsComesBackAtTheDeliveryPoint) {
    Kept w;
    GameObject& box = w.box(3);
    const Vec3 at = box.transform().position();
    w.aim(box, {at.x, 1.6f, at.z - 1.2f});
    w.detect().PikBox();
    w.world.run(0.5);
    ASSERT_EQ(box.transform().parent(), w.detect().boxPikPos);
    w.reenter();
    GameObject& back = w.box(3);
    EXPECT_EQ(back.getComponent<CardBoardBox>()->productCount(), 10);
    const float spacing = loadStoreContent().deliveries.spacing;
    EXPECT_NEAR(back.transform().localPosition().x, w.box(2).transform().localPosition().x + spacing, 0.05f);
    EXPECT_TRUE(w.detect().isdetect);  // nothing is in the hands
}

// A fresh store is the authored one; so is one whose file was removed.
TEST(StoreMemory, ForgettingTheFileStartsTheStoreNew) {
    Kept w;
    const StoreSnapshot authored = w.capture();
    w.change();
    w.world.relaunch();
    std::string problem;
    ASSERT_TRUE(StoreMemory::forget(w.world.dataDir(), problem)) << problem;
    EXPECT_FALSE(std::filesystem::exists(w.world.dataDir() / StoreMemory::kFileName));
    registerScenes(w.runtime());
    w.runtime().loadSceneNow(2);
    w.world.frames(1);
    expectSameStore(authored, w.capture());
}

// A file of this game that holds no store it can read is moved aside with a message; the store starts
// new, and is kept in a new file.
TEST(StoreMemory, AnUnreadableStoreIsMovedAsideAndTheStoreStartsNew) {
    Kept w;
    const StoreSnapshot authored = w.capture();
    w.change();
    w.world.relaunch();
    {
        SnapshotDatabase db(w.world.dataDir() / StoreMemory::kFileName,
                            {StoreMemory::kOwner, StoreSnapshot::kVersion, "test"});
        ASSERT_TRUE(db.write("{\"version\": 1, \"shelves\": 7}"));
    }
    registerScenes(w.runtime());
    w.runtime().loadSceneNow(2);
    w.world.frames(1);
    expectSameStore(authored, w.capture());
    bool told = false;
    for (const auto& line : w.runtime().log().lines())
        told = told || (line.starts_with("Store memory:") && line.find("moved it to") != std::string::npos);
    EXPECT_TRUE(told);
    w.keeper().Keep();
    EXPECT_TRUE(w.runtime().service<StoreMemory>().saving());
}

}  // namespace
}  // namespace cardgame::testing
