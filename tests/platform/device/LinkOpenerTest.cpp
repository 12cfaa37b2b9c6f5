#include "platform/device/LinkOpener.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/device/ToastService.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(LinkOpener, OnlyWebLinksWithAHostAreOpened) {
    const std::vector<std::pair<std::string, bool>> urls = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/A?b=c&d='e'", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"ftp://example.com", false},
    };
    for (const auto& [url, openable] : urls) EXPECT_EQ(LinkOpener::openable(url), openable) << url;
}

TEST(LinkOpener, HeadlessRunsOnlyRecordEveryRequest) {
    World world;
    LinkOpener& links = world->service<LinkOpener>();
    links.setLauncher({"/bin/false-launcher-that-must-not-run"});
    links.open("https://example.com/more");
    links.open("");  // a link the game left empty is still asked for
    EXPECT_EQ(links.opened(), (std::vector<std::string>{"https://example.com/more", ""}));
    EXPECT_EQ(world->log().size(), 0u);
}

// The client hands the link over as one argument: characters a shell would act on stay inert.
TEST(LinkOpener, TheClientPassesTheLinkAsOneArgumentWithoutAShell) {
    RuntimeOptions options;
    options.headless = false;
    World world(options);
    const auto out = world.dataDir() / "argv.txt";
    const auto trap = world.dataDir() / "trap";
    LinkOpener& links = world->service<LinkOpener>();
    // The stand-in opener writes its last argument to a file (the shell here is the launcher's own,
    // and the link reaches it only as "$1").
    links.setLauncher({"/bin/sh", "-c", "printf '%s' \"$1\" > '" + out.string() + "'", "opener"});
    const std::string hostile =
        "https://example.com/?q=$(touch%20" + trap.string() + ")&x=`id`;touch+" + trap.string();
    links.open(hostile);
    links.open("file:///etc/passwd");
    links.waitForLaunched();

    std::ifstream in(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), hostile);
    EXPECT_FALSE(std::filesystem::exists(trap));
    EXPECT_EQ(links.opened().size(), 2u);
    EXPECT_TRUE(world->log().contains("only http and https links are opened"));
}

// A player who presses a link button and gets no browser is told so, whatever stood in the way; an
// opener that did its work leaves no toast.
TEST(LinkOpener, ALinkThatCannotBeOpenedIsToldInAToast) {
    struct Case {
        std::vector<std::string> launcher;
        std::string url;
        std::string toast;  // empty: none
    };
    const std::vector<Case> cases = {
        {{"cardgame-no-such-opener"},
         "https://example.com",
         "cardgame-no-such-opener is not installed (it comes with xdg-utils)"},
        // What the opener prints on its way (every browser it did not find) stays out of the game's output.
        {{"/bin/sh", "-c", "echo noise; echo noise >&2; exit 3", "opener"},
         "https://example.com",
         "no web browser took it"},
        {{"/bin/sh", "-c", "exit 0", "opener"}, "https://example.com", ""},
        {{"/bin/sh", "-c", "exit 0", "opener"}, "mailto:someone@example.com", "it is not a web address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launcher.front() + " " + c.url);
        RuntimeOptions options;
        options.headless = false;
        World world(options);
        LinkOpener& links = world->service<LinkOpener>();
        links.setLauncher(c.launcher);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        links.open(c.url);
        links.waitForLaunched();
        EXPECT_EQ(::testing::internal::GetCapturedStdout().find("noise"), std::string::npos);
        EXPECT_EQ(::testing::internal::GetCapturedStderr().find("noise"), std::string::npos);
        const auto& shown = world->service<ToastService>().shown();
        if (c.toast.empty()) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, std::string(LinkOpener::kCannotOpen) + ": " + c.toast + ".");
    }
}

// The client polls once a frame: an opener still running is neither waited for nor told of.
TEST(LinkOpener, PollingLeavesARunningOpenerAlone) {
    RuntimeOptions options;
    options.headless = false;
    World world(options);
    LinkOpener& links = world->service<LinkOpener>();
    links.setLauncher({"/bin/sh", "-c", "sleep 0.3; exit 4", "opener"});
    links.open("https://example.com");
    links.poll();
    EXPECT_TRUE(world->service<ToastService>().shown().empty());
    links.waitForLaunched();
    EXPECT_EQ(world->service<ToastService>().shown().size(), 1u);
}

}  // namespace
}  // namespace cardgame::testing
