/*
 * Checks that analytics events and advert revenue reports reach a store on disk, and that bad,
 * failing or switched-off calls leave nothing there. Events go through a service to its event
 * store, and the tests read the file back or look at the list in memory. The last test uses a
 * store directly, with a path it cannot open as a file.
 */
#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/services/Attribution.h"
#include "support/World.h"

namespace cardgame {
namespace {

using testing::World;

TEST(Analytics, EventsAreStoredWithTheirParametersInOrderAndOutliveTheRun) {
    World world;
    // Gives the first event a known age: one second into the run, compared with a small tolerance
    // because it is a sum of frames.
    world.run(1);
    world->service<Analytics>().logEvent(
        "ad_impression",
        {{"ad_platform", std::string("HouseMediation")}, {"value", 0.025}, {"currency", std::string("USD")}});
    world->service<Analytics>().logEvent("Level_completed_3");
    EXPECT_TRUE(
        world->log().contains("Analytics SDK: ad_impression ad_platform=\"HouseMediation\" value=0.025"));
    // The event logged after this has to join the earlier ones in the same file, not replace them.
    world.relaunch();
    world->service<Analytics>().logEvent("after relaunch");

    const auto stored = EventStore::readAll(world.dataDir() / Analytics::kFileName);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].name, "ad_impression");
    EXPECT_NEAR(stored[0].runSeconds, 1.0, 1e-6);
    EXPECT_EQ(stored[0].loggedAt.size(), 24u) << stored[0].loggedAt;  // 2025-01-31T12:34:56.789Z
    EXPECT_EQ(describeValues(stored[0].values),
              "ad_platform=\"HouseMediation\" value=0.025 currency=\"USD\"");
    // Compared exactly on purpose: 0.025 has no exact binary form, so a store that rounded it
    // would fail here.
    EXPECT_EQ(std::get<double>(stored[0].values[1].value), 0.025);
    EXPECT_TRUE(stored[1].values.empty());
    EXPECT_EQ(stored[2].name, "after relaunch");
}

TEST(Analytics, FailingCallsThrowAndStoreNothing) {
    World world;
    Analytics& analytics = world->service<Analytics>();
    // Covers one call only. The empty name below is refused on its own account, and the third call
    // goes through.
    analytics.failNextLogs(1, "the SDK is broken");
    EXPECT_THROW(analytics.logEvent("Level_completed_1"), AnalyticsError);
    EXPECT_THROW(analytics.logEvent(""), AnalyticsError);
    analytics.logEvent("Level_completed_2");
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].name, "Level_completed_2");
}

TEST(Analytics, CollectionTurnedOffDropsEvents) {
    World world;
    Analytics& analytics = world->service<Analytics>();
    analytics.setCollectionEnabled(false);
    analytics.logEvent("dropped");
    // Turning collection on again must not bring the dropped event back; it is counted and gone.
    analytics.setCollectionEnabled(true);
    analytics.logEvent("kept");
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.droppedEvents(), 1);
}

TEST(Analytics, TheDependencyCheckCompletesOnAThreadOfItsOwn) {
    World world;
    Analytics& analytics = world->service<Analytics>();
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::Missing}) {
        analytics.setDependencyStatus(status);
        std::thread::id completedOn;
        DependencyStatus reported{};
        // Runs on another thread and writes to locals of this loop by reference. The wait below
        // must therefore come before they are read and before the loop body ends.
        analytics.checkDependenciesAsync([&](DependencyStatus s) {
            completedOn = std::this_thread::get_id();
            reported = s;
        });
        analytics.waitForDependencyCheck();
        EXPECT_NE(completedOn, std::this_thread::get_id());
        EXPECT_EQ(reported, status);
    }
    EXPECT_EQ(analytics.dependencyChecks(), 2);
}

TEST(Attribution, ReportsAreStoredAndBadOnesRefused) {
    World world;
    Attribution& attribution = world->service<Attribution>();
    attribution.trackAdRevenue(
        {"House Demand", "house_mediation", 0.012, "USD", {{"ad_unit", "u1"}, {"ad_type", "Interstitial"}}});
    // Two reports that must be refused: this one for its negative revenue, the next for its
    // lower-case currency code.
    attribution.trackAdRevenue({"House Demand", "house_mediation", -1, "USD", {}});
    attribution.trackAdRevenue({"House Demand", "house_mediation", 0.5, "usd", {}});
    const auto stored = EventStore::readAll(world.dataDir() / Attribution::kFileName);
    ASSERT_EQ(stored.size(), 1u);
    // The extra parameters follow the fixed ones in name order: ad_type comes before ad_unit,
    // though they were passed the other way round.
    EXPECT_EQ(stored[0].name, "ad_revenue");
    EXPECT_EQ(describeValues(stored[0].values),
              "network=\"House Demand\" mediation=\"house_mediation\" revenue=0.012 currency=\"USD\" "
              "ad_type=\"Interstitial\" ad_unit=\"u1\"");
    EXPECT_TRUE(world->log().contains("Attribution SDK: refused"));
}

TEST(EventStore, AFileThatCannotBeUsedIsReportedOnceAndEventsStayInMemory) {
    World world;
    const auto blocked = world.dataDir() / "blocked.db";
    // A folder of that name makes opening the file fail whatever rights the test runs with, which
    // a read-only file would not do for root.
    std::filesystem::create_directories(blocked);  // a folder where the file should be
    EventStore store(blocked);
    // False means not written to disk; the event is still kept in memory, as the count of 2 at the
    // end shows.
    EXPECT_FALSE(store.record({"t", 0, "one", {}}));
    const auto problem = store.takeProblem();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("blocked.db"), std::string::npos);
    EXPECT_FALSE(store.record({"t", 0, "two", {}}));
    EXPECT_FALSE(store.takeProblem()) << "reported once";
    EXPECT_EQ(store.recorded().size(), 2u);
}

}  // namespace
}  // namespace cardgame
