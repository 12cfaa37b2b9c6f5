#include "ads/AnalyticsHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/services/LoopbackHttpServer.h"
#include "platform/services/Analytics.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"
#include "support/World.h"

namespace cardgame {
namespace {

using cardgame::LoopbackHttpServer;
using testing::World;

// The world takes its options in the fixture's initialiser list, so reachability is fixed as the
// world is constructed.
RuntimeOptions reachable(bool online) {
    RuntimeOptions o;
    o.reachable = online;
    return o;
}

class AnalyticsHandlerTest : public ::testing::Test {
  protected:
    explicit AnalyticsHandlerTest(bool online = true) : world(reachable(online)) {
        world->service<ServiceSettings>().probe.url = server.url();
        world->service<HttpClient>().setTimeouts({1.0, 0.3});
        world->service<HttpClient>().setLockstep(true);  // the server is on this machine
    }

    // Returns with the dependency check finished but the start-up probe still unanswered. Tests
    // that need a successful probe call settleProbes() next, and any dependency status must be set
    // beforehand.
    AnalyticsHandler& create() {
        AnalyticsHandler& h = world.object("Analytics").addComponent<AnalyticsHandler>();
        world.frames(1);
        world->service<Analytics>().waitForDependencyCheck();
        return h;
    }
    // A probe's answer reaches the handler three frames after the frame that started it: the request
    // completes in the next frame's posted work and the waiting routine sees it one frame later.
    void settleProbes() { world.frames(3); }
    Analytics& analytics() { return world->service<Analytics>(); }

    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the world's requests point at this server.
    LoopbackHttpServer server;
    World world;
};

class AnalyticsHandlerOfflineTest : public AnalyticsHandlerTest {
  protected:
    AnalyticsHandlerOfflineTest() : AnalyticsHandlerTest(false) {}
};

TEST_F(AnalyticsHandlerTest, TheProbeIsOnlineExactlyForAFinalTwoHundred) {
    AnalyticsHandler& handler = create();
    // Lets the start-up probe finish before the table starts changing the server's answers.
    settleProbes();
    struct Case {
        const char* what;
        int status;
        double delay;
        bool refused;
        bool online;
    };
    const Case cases[] = {
        {"200", 200, 0, false, true},
        {"204", 204, 0, false, false},
        {"500", 500, 0, false, false},
        {"refused", 200, 0, true, false},
        {"slow server", 200, 1.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.answer(c.status);
        server.delay(c.delay);
        world->service<ServiceSettings>().probe.url =
            c.refused ? LoopbackHttpServer::refusingUrl() : server.url();
        // Empty until the callback runs, so a probe that never answers fails the ASSERT below
        // instead of passing for an offline result.
        std::optional<bool> got;
        handler.startRoutine(handler.CheckInternetConnection([&](bool online) { got = online; }));
        settleProbes();
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.online);
    }
}

TEST_F(AnalyticsHandlerTest, AnEventIsSentOnlyOnAnEarlierProbesSuccess) {
    AnalyticsHandler& handler = create();
    EXPECT_TRUE(analytics().hasDefaultApp());
    EXPECT_TRUE(analytics().collectionEnabled());
    handler.logLevelStarted("CardMarket");  // the start-up probe has not answered yet
    EXPECT_TRUE(analytics().events().empty());
    EXPECT_FALSE(world->log().contains("Analytics: level_started"));
    settleProbes();
    EXPECT_EQ(server.requests(), 2) << "the refused event started a probe of its own";
    // The next event still goes out because the probes already answered got 200. The probe that
    // this event starts gets the 204, which blocks the event after it.
    server.answer(204);
    handler.logLevelStarted("CardMarket");
    ASSERT_EQ(analytics().events().size(), 1u);
    EXPECT_EQ(analytics().events()[0].name, "Mode_started_CardMarket");
    EXPECT_TRUE(analytics().events()[0].values.empty());
    EXPECT_TRUE(world->log().contains("Analytics: level_startedCardMarket"));

    settleProbes();  // the probe the sent event started says offline
    handler.logLevelCompleted("4");
    EXPECT_EQ(analytics().events().size(), 1u);
}

TEST_F(AnalyticsHandlerTest, LevelEventsHaveTheirExactNamesAndLogTexts) {
    AnalyticsHandler& handler = create();
    settleProbes();
    struct Case {
        std::function<void()> call;
        const char* event;
        const char* log;
    };
    const Case cases[] = {
        {[&] { handler.logLevelStarted("CardSort"); }, "Mode_started_CardSort",
         "Analytics: level_startedCardSort"},
        {[&] { handler.logLevelStarted("CardSort", "5"); }, "Mode_started_CardSortlevel_started_5",
         "Analytics: level_startedCardSort_5"},
        {[&] { handler.logLevelCompleted("12"); }, "Level_completed_12", "Analytics: level_completed_12"},
        {[&] { handler.logLevelCompleted("CardSort", "12"); }, "Mode_completed_CardSortLevel_completed_12",
         "Analytics: level_completed_CardSort_12"},
        {[&] { handler.logLevelFailed(7); }, "level_failed_7", "Analytics: level_failed_7"},
        {[&] { handler.logLevelFailed("CardSort", "7"); }, "Mode_Failed_CardSortLevel_Failed_7",
         "Analytics: level_Failed_CardSort_7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Cleared for each case so that a line left by an earlier call cannot satisfy the search.
        world->log().clear();
        c.call();
        ASSERT_FALSE(analytics().events().empty());
        EXPECT_EQ(analytics().events().back().name, c.event);
        const auto lines = world->log().lines();
        // Compares whole lines, because "Analytics: level_startedCardSort" is also the beginning
        // of the line that ends in "_5".
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.log), lines.end());
        // Each call starts another probe; waiting here keeps it from overlapping the next case.
        settleProbes();
    }
    EXPECT_EQ(analytics().events().size(), 6u);
}

TEST_F(AnalyticsHandlerTest, AFailingSdkCallIsCaughtAndLogged) {
    AnalyticsHandler& handler = create();
    // Without an answered probe the event would be refused before it reached the failing SDK call.
    settleProbes();
    analytics().failNextLogs(1, "quota exceeded");
    handler.logLevelFailed(3);
    EXPECT_TRUE(world->log().contains("Analytics: Error in Analytics: quota exceeded"));
    EXPECT_FALSE(world->log().contains("Analytics: level_failed_3"));
}

TEST_F(AnalyticsHandlerTest, UnavailableDependenciesAreLoggedAndCollectionIsLeftAlone) {
    // Both settings precede create(), which runs the dependency check. Starting from disabled
    // shows that a failed check does not switch collection on.
    analytics().setCollectionEnabled(false);
    analytics().setDependencyStatus(DependencyStatus::UpdateRequired);
    create();
    EXPECT_TRUE(
        world->log().contains("Analytics: could not resolve all dependencies: unavailable: update required"));
    EXPECT_FALSE(analytics().collectionEnabled());
    EXPECT_FALSE(analytics().hasDefaultApp());
}

TEST_F(AnalyticsHandlerOfflineTest, OfflineAtStartNoCheckRunsAndTheProbeSaysOffline) {
    AnalyticsHandler& handler = create();
    settleProbes();
    EXPECT_EQ(analytics().dependencyChecks(), 0);
    EXPECT_FALSE(handler.networkService());
    // The server is up, so zero requests shows that the probe decided from reachability alone.
    EXPECT_EQ(server.requests(), 0);
    EXPECT_EQ(AnalyticsHandler::instance(world.runtime()), Ref<AnalyticsHandler>(handler));
}

}  // namespace
}  // namespace cardgame
