#include "platform/services/ServiceSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "support/World.h"

namespace cardgame {
namespace {

using nlohmann::json;

// Eighty-six characters, which apply accepts as an SDK key.
const std::string kOtherKey(86, 'K');

TEST(ServiceSettings, ContentDefaultsAreCompleteAndShareTheTwoIds) {
    testing::World world;
    const ServiceSettings& s = world->service<ServiceSettings>();
    for (const std::string* id : {&s.adUnits.banner, &s.adUnits.banner2, &s.adUnits.mrec,
                                  &s.adUnits.interstitial, &s.adUnits.rewarded, &s.adUnits.appOpen})
        EXPECT_TRUE(ServiceSettings::isAdUnitId(*id)) << *id;
    EXPECT_EQ(s.adUnits.banner2, s.adUnits.banner);
    EXPECT_EQ(s.adUnits.appOpen, s.adUnits.rewarded);
    EXPECT_TRUE(ServiceSettings::isSdkKey(s.sdkKey));
    EXPECT_DOUBLE_EQ(s.network.loadSeconds, 1.5);
    EXPECT_TRUE(s.network.fill);
    EXPECT_TRUE(s.probe.url.starts_with("https://"));
}

TEST(ServiceSettings, TheDataDirectoryFileOverridesWhatItNames) {
    testing::World world;
    {
        // The inner block closes the stream, so the whole text is flushed before the settings are
        // first asked for.
        std::ofstream out(world.dataDir() / ServiceSettings::kFileName);
        out << json{{"mediation", {{"sdkKey", kOtherKey}, {"adUnits", {{"banner", "00000000000000aa"}}}}},
                    {"adNetwork", {{"fill", false}, {"loadSeconds", 0.25}}},
                    {"probe", {{"url", "http://127.0.0.1:9/"}}}};
    }
    const ServiceSettings& s = world->service<ServiceSettings>();
    EXPECT_EQ(s.sdkKey, kOtherKey);
    EXPECT_EQ(s.adUnits.banner, "00000000000000aa");
    EXPECT_EQ(s.adUnits.banner2, "00000000000000aa") << "the second banner still follows the first";
    EXPECT_FALSE(s.network.fill);
    EXPECT_DOUBLE_EQ(s.network.loadSeconds, 0.25);
    EXPECT_DOUBLE_EQ(s.network.rewardedSeconds, 15) << "values the file does not name keep their defaults";
    EXPECT_EQ(s.probe.url, "http://127.0.0.1:9/");
}

TEST(ServiceSettings, AnIdOfItsOwnEndsTheSharing) {
    ServiceSettings s;
    s.apply(json{{"mediation",
                  {{"sdkKey", kOtherKey},
                   {"adUnits",
                    {{"banner", "1111111111111111"},
                     {"banner2", "2222222222222222"},
                     {"mrec", "3333333333333333"},
                     {"interstitial", "4444444444444444"},
                     {"rewarded", "5555555555555555"},
                     {"appOpen", "6666666666666666"}}}}},
                 {"probe", {{"url", "https://example.com/"}}}},
            "test");
    // Runs after apply and must leave ids that were given alone: banner2 keeps its twos instead of
    // taking the ones of banner.
    s.finish("test");
    EXPECT_EQ(s.adUnits.banner2, "2222222222222222");
    EXPECT_EQ(s.adUnits.appOpen, "6666666666666666");
}

TEST(ServiceSettings, MalformedValuesAreRefusedWithTheirPlace) {
    struct Case {
        json document;
        const char* place;
    };
    const Case cases[] = {
        {{{"mediation", {{"adUnits", {{"banner", "ABCDEF0123456789"}}}}}}, "mediation.adUnits.banner"},
        {{{"mediation", {{"adUnits", {{"rewarded", "12345"}}}}}}, "mediation.adUnits.rewarded"},
        {{{"mediation", {{"sdkKey", "short-and-secret"}}}}, "mediation.sdkKey"},
        {{{"adNetwork", {{"loadSeconds", -1}}}}, "adNetwork.loadSeconds"},
        {{{"adNetwork", {{"fill", "yes"}}}}, "adNetwork.fill"},
        {{{"adNetwork", {{"showSeconds", {{"rewardd", 3}}}}}}, "adNetwork.showSeconds.rewardd"},
        {{{"probe", {{"url", "ftp://example.com/"}}}}, "probe.url"},
        {{{"probes", {}}}, "probes"},
        // Values of the wrong shape that hold the key: the message does not quote them either.
        {{{"mediation", {{"sdkKey", json::array({"short-and-secret"})}}}}, "mediation.sdkKey"},
        {{{"mediation", json::array({"short-and-secret"})}}, "mediation"},
        {json::array({{{"mediation", {{"sdkKey", "short-and-secret"}}}}}), "top level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        ServiceSettings s;
        try {
            s.apply(c.document, "services.json");
            FAIL() << "accepted " << c.document.dump();
        } catch (const ContentError& e) {
            EXPECT_EQ(e.place(), c.place);
            EXPECT_EQ(std::string(e.what()).find("short-and-secret"), std::string::npos)
                << "the key is never shown";
        }
    }
}

TEST(ServiceSettings, AMissingRequiredValueIsNamed) {
    ServiceSettings s;
    // A partial document is fine for apply. The throw comes from finish, because no banner id was
    // ever given.
    s.apply(json{{"probe", {{"url", "https://example.com/"}}}}, "test");
    try {
        s.finish("test");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.place(), "mediation.adUnits.banner");
    }
}

// A FIFO where the file should be would stop the launch for ever, waiting for someone to write to it.
TEST(ServiceSettings, SomethingThatIsNotAFileInTheDataDirectoryIsRefused) {
    testing::World world;
    const auto path = world.dataDir() / ServiceSettings::kFileName;
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    try {
        world->service<ServiceSettings>();
        FAIL() << "a FIFO was read";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), path.string() + ": file: is a FIFO, not a regular file");
    }
}

}  // namespace
}  // namespace cardgame
