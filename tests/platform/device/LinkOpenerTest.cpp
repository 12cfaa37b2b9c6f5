#include "platform/device/LinkOpener.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

}  // namespace
}  // namespace cardgame::testing
