#include "platform/services/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/device/Reachability.h"
#include "platform/services/LoopbackHttpServer.h"
#include "support/World.h"

namespace cardgame {
namespace {

using cardgame::LoopbackHttpServer;
using testing::World;

// One row: what the server is set to do and what the caller must see. A network error has no
// response, so its code is 0; an HTTP error keeps the server's code.
struct Answer {
    const char* what;
    int status;  // what the server answers; 0: use `url` as it is
    double serverDelay;
    const char* path;
    bool networkError;
    bool httpError;
    long code;
};

// Against the loopback server, in lockstep: each completion comes in the frame after its request.
class HttpClientTest : public ::testing::Test {
  protected:
    HttpClientTest() { world->service<HttpClient>().setLockstep(true); }

    // The completion writes to a local by reference, so it has to arrive in the single frame run
    // here, before the function returns.
    std::optional<HttpResult> fetch(const std::string& url) {
        std::optional<HttpResult> got;
        world->service<HttpClient>().get(url, [&](const HttpResult& r) { got = r; });
        EXPECT_FALSE(got) << "a completion is handed back in a frame, never during the call";
        world.frames(1);
        return got;
    }

    World world;
    LoopbackHttpServer server;
};

TEST_F(HttpClientTest, EachKindOfAnswerEndsAsItShould) {
    // Both limits lie well below the 2 s delay of the slow row, which therefore ends as a network
    // error.
    world->service<HttpClient>().setTimeouts({1.0, 0.4});
    const Answer answers[] = {
        {"ok", 200, 0, "/", false, false, 200},
        {"no content", 204, 0, "/", false, false, 204},
        {"not found", 404, 0, "/", false, true, 404},
        {"server error", 500, 0, "/", false, true, 500},
        {"redirect to ok", 200, 0, "/redirect", false, false, 200},
        {"slow server", 200, 2.0, "/", true, false, 0},
    };
    server.redirect(302);
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.what);
        server.answer(a.status);
        server.delay(a.serverDelay);
        const auto got = fetch(server.url(a.path));
        ASSERT_TRUE(got) << "delivered in the frame after the request";
        EXPECT_EQ(got->networkError, a.networkError) << got->error;
        EXPECT_EQ(got->httpError, a.httpError);
        EXPECT_EQ(got->responseCode, a.code);
        // The error text is empty exactly when neither flag is set.
        EXPECT_EQ(got->error.empty(), !a.networkError && !a.httpError);
    }
    // Clears the slow row's delay, so the next failure comes from the refused connection alone.
    server.delay(0);
    const auto refused = fetch(LoopbackHttpServer::refusingUrl());
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->networkError);
    EXPECT_EQ(refused->responseCode, 0);
}

// Only the status counts: the transfer ends with the head, whatever follows it.
TEST_F(HttpClientTest, NoBodyIsDownloaded) {
    world->service<HttpClient>().setTimeouts({1.0, 1.0});
    struct Case {
        const char* what;
        uint64_t body;
        double stall;
    };
    const Case cases[] = {
        {"a body of a gigabyte", uint64_t{1} << 30, 0},
        {"a body that comes long after the head", 100, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.body(c.body, c.stall);
        const auto got = fetch(server.url());
        ASSERT_TRUE(got);
        EXPECT_FALSE(got->networkError) << got->error;
        EXPECT_EQ(got->responseCode, 200);
        EXPECT_TRUE(got->error.empty()) << got->error;
        // What the sockets' buffers held when the client hung up, no more.
        EXPECT_LT(server.bodyBytesSent(), uint64_t{64} << 20);
    }
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetched) {
    // An address of another kind still gets its completion, as a network error, so a caller is not
    // left waiting.
    const auto got = fetch("file:///etc/hostname");
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->networkError);
}

TEST_F(HttpClientTest, ForcedOffReachabilitySendsNothing) {
    world->service<Reachability>().setForced(false);
    const auto got = fetch(server.url());
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->networkError);
    // The flag alone could also come from a failed attempt; the server's count shows that no
    // request was made.
    EXPECT_EQ(server.requests(), 0);
}

// A component that sends a request from its update, so the request starts inside a frame.
class Requester : public Component {
  public:
    std::string url;
    std::optional<uint64_t> deliveredIn;
    // Zero stands for not sent yet, which works because the frame count is above zero by the first
    // update.
    uint64_t sentIn = 0;
    static void describe(TypeBuilder<Requester>& t) { t.name("Requester"); }
    void update() override {
        if (sentIn) return;
        sentIn = runtime().clock().frameCount();
        runtime().service<HttpClient>().get(
            url, [this](const HttpResult&) { deliveredIn = runtime().clock().frameCount(); });
    }
};

// Without lockstep a headless frame never waits: the answer comes on a later frame, when it comes.
TEST_F(HttpClientTest, ASlowServerHoldsNoHeadlessFrame) {
    HttpClient& http = world->service<HttpClient>();
    http.setLockstep(false);
    server.delay(2.0);
    std::optional<HttpResult> got;
    http.get(server.url(), [&](const HttpResult& r) { got = r; });
    world.frames(3);
    EXPECT_FALSE(got) << "the frames waited for the server";
    EXPECT_EQ(http.inFlight(), 1u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!got && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        world.frames(1);
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->responseCode, 200);
    EXPECT_EQ(http.inFlight(), 0u);
}

TEST_F(HttpClientTest, HeadlessRunsInLockstepDeliverInTheNextFrameEvenFromASlowServer) {
    server.delay(0.3);
    Requester& requester = world.object().addComponent<Requester>();
    requester.url = server.url();
    world.frames(1);
    EXPECT_EQ(world->service<HttpClient>().inFlight(), 1u);
    world.frames(1);
    ASSERT_TRUE(requester.deliveredIn);
    EXPECT_EQ(*requester.deliveredIn, requester.sentIn + 1);
    EXPECT_EQ(world->service<HttpClient>().inFlight(), 0u);
}

}  // namespace
}  // namespace cardgame
