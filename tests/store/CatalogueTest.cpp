#include "store/Catalogue.h"

#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "store/DetectCollision.h"
#include "store/StoreMemory.h"

namespace cardgame::testing {
namespace {

TEST(Catalogue, TheRunsRecordsAreTheControllersListAndTheirIdentifiersAreTheirPlaces) {
    StoreWorld w;
    const Catalogue& catalogue = Catalogue::of(w.runtime());
    const DetectCollision& d = w.detect();
    ASSERT_EQ(d.ProductsDetails.size(), static_cast<size_t>(catalogue.size()));
    for (int id = 0; id < catalogue.size(); ++id) {
        EXPECT_EQ(d.ProductsDetails[static_cast<size_t>(id)], catalogue.record(id));
        EXPECT_EQ(catalogue.record(id)->Product_ID, id);
        EXPECT_EQ(d.packetsImgs[static_cast<size_t>(id)], catalogue.record(id)->Product_Img);
        EXPECT_EQ(catalogue.unitsPerBox(id) > 0, Catalogue::isBoxed(id)) << id;
    }
    EXPECT_EQ(catalogue.record(catalogue.size()), nullptr);
}

// The records belong to the run: a price set in the store is still there after a visit to the menu,
// on the labels too. The store keeps it across a relaunch; a new store starts from the content's prices.
TEST(Catalogue, APriceSurvivesAReturnToTheMenuAndARelaunch) {
    StoreWorld w;
    Catalogue::of(w.runtime()).record(3)->Product_Price = 15;
    w.runtime().loadSceneNow(1);
    w.runtime().loadSceneNow(2);
    w.world.frames(2);
    EXPECT_EQ(Catalogue::of(w.runtime()).record(3)->Product_Price, 15);
    EXPECT_EQ(w.slot(3, 3).PriceLableTxt->text, "$15");

    w.world.relaunch();
    registerScenes(w.runtime());
    w.runtime().loadSceneNow(2);
    w.world.frames(2);
    EXPECT_EQ(Catalogue::of(w.runtime()).record(3)->Product_Price, 15);

    w.world.relaunch();
    std::string problem;
    ASSERT_TRUE(StoreMemory::forget(w.world.dataDir(), problem)) << problem;
    registerScenes(w.runtime());
    w.runtime().loadSceneNow(2);
    w.world.frames(2);
    EXPECT_EQ(Catalogue::of(w.runtime()).record(3)->Product_Price, 7);
}

}  // namespace
}  // namespace cardgame::testing
