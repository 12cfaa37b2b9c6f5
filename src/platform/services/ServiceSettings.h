#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace cardgame {

class ContentNode;
class Runtime;

// Ad unit ids of the six placements (16 lowercase hexadecimal digits each).
struct AdUnitIds {
    std::string banner;
    std::string banner2;
    std::string mrec;
    std::string interstitial;
    std::string rewarded;
    std::string appOpen;
};

// How the stand-in ad network behaves. Seconds are real seconds (the virtual ones in headless runs).
struct AdNetworkBehaviour {
    std::string networkName = "House Demand";
    double initialiseSeconds = 0.5;
    double loadSeconds = 1.5;
    bool fill = true;
    double interstitialSeconds = 5;
    double rewardedSeconds = 15;
    double appOpenSeconds = 5;
    double bannerRefreshSeconds = 30;
    // What one paid impression of each format earns, in US dollars.
    double bannerRevenue = 0.0005;
    double mrecRevenue = 0.001;
    double interstitialRevenue = 0.012;
    double rewardedRevenue = 0.025;
    double appOpenRevenue = 0.008;
};

struct ProbeSettings {
    std::string url;
    // The HTTP client's own time-outs: a probe always ends.
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 20;
};

// What the ad mediation, analytics and connectivity services are configured with. The defaults are
// content (assets/services.json); a file of the same shape in the data directory (services.json)
// overrides any of its values, and CARDGAME_MEDIATION_KEY overrides the SDK key. Shape:
//
//   { "mediation": { "sdkKey": "...", "adUnits": { "banner", "banner2", "mrec", "interstitial",
//                                                 "rewarded", "appOpen" } },
//     "adNetwork": { "networkName", "initialiseSeconds", "loadSeconds", "fill",
//                    "showSeconds": { "interstitial", "rewarded", "appOpen" }, "bannerRefreshSeconds",
//                    "revenueUsd": { "banner", "mrec", "interstitial", "rewarded", "appOpen" } },
//     "probe": { "url", "connectTimeoutSeconds", "totalTimeoutSeconds" } }
//
// The second banner shares the main banner's id, and the app-open advert the rewarded video's, unless
// a file names one of its own. The SDK key is a secret: nothing prints it, errors included.
class ServiceSettings {
  public:
    static constexpr const char* kFileName = "services.json";
    static constexpr const char* kKeyVariable = "CARDGAME_MEDIATION_KEY";

    // Loads the content defaults and the data directory's overrides; throws ContentError on a
    // malformed file.
    explicit ServiceSettings(Runtime& runtime);
    ServiceSettings() = default;

    // Applies one file's values over these.
    void apply(const ContentNode& document);
    // The same for a document already parsed; `file` names it in errors.
    void apply(const nlohmann::json& document, const std::string& file);
    // Reads and applies a file; a missing file is skipped when `optional`.
    void applyFile(const std::filesystem::path& path, bool optional);
    // Fills the ids that share another's and checks that every required value is there.
    void finish(const std::string& origin);

    AdUnitIds adUnits;
    std::string sdkKey;
    AdNetworkBehaviour network;
    ProbeSettings probe;

    static bool isAdUnitId(const std::string& id);
    static bool isSdkKey(const std::string& key);

  private:
    std::optional<std::string> banner2_;
    std::optional<std::string> appOpen_;
};

}  // namespace cardgame
