/*
 * Checks a local HTTP server by fetching from it with libcurl. One test takes a single server
 * through a change of status, a spell of being down and a return to service; the other runs two
 * side by side. The server has to be listening from construction on, since the tests fetch without
 * a separate start call.
 */
#include "platform/services/LoopbackHttpServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace cardgame {
namespace {

// What a plain HTTP GET of the address gets: the status, or -1 when the request fails.
long get(const std::string& url) {
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode result = curl_easy_perform(curl);
    long status = -1;
    if (result == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    return status;
}

TEST(LoopbackHttpServer, AnswersEveryRequestWithTheStatusItIsGiven) {
    LoopbackHttpServer server;
    ASSERT_EQ(server.url().rfind("http://127.0.0.1:", 0), 0u) << server.url();
    EXPECT_EQ(get(server.url()), 200);
    EXPECT_EQ(get(server.url() + "generate_204?x=1"), 200);
    server.answer(503);
    EXPECT_EQ(get(server.url()), 503);
    server.goDown();
    EXPECT_EQ(get(server.url()), -1);
    // Giving a status also ends the down state. The fetch that failed still counts: 200, 200, 503,
    // -1 and 204 make the five requests below.
    server.answer(204);
    EXPECT_EQ(get(server.url()), 204);
    EXPECT_EQ(server.requests(), 5);
}

TEST(LoopbackHttpServer, TwoServersGetTheirOwnPorts) {
    LoopbackHttpServer a(200), b(404);
    EXPECT_NE(a.port(), b.port());
    EXPECT_EQ(get(b.url()), 404);
    EXPECT_EQ(get(a.url()), 200);
}

}  // namespace
}  // namespace cardgame
