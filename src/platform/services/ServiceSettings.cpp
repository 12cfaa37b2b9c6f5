#include "platform/services/ServiceSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/Assets.h"
#include "platform/core/ContentReader.h"
#include "platform/device/DataDirectory.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {

void checkSdkKey(const std::string& key, const std::string& file, const std::string& place) {
    // The message gives the length only: the key itself never reaches a log or a terminal.
    if (!ServiceSettings::isSdkKey(key))
        throw ContentError(file, place,
                           "must be 86 letters and digits (the value given has " +
                               std::to_string(key.size()) + " characters; it is not shown)");
}

// Sections and the key are checked by hand: the reader's own messages quote the value they found,
// and a misplaced value could be (or hold) the key.
void requireObject(const ContentNode& node) {
    if (!node.isObject()) node.fail("must be an object (the value given is not shown)");
}

ContentNode section(const ContentNode& parent, const char* key) {
    ContentNode node = parent[key];
    requireObject(node);
    return node;
}

std::string readSdkKey(const ContentNode& node) {
    if (!node.json().is_string()) node.fail("must be a text (the value given is not shown)");
    std::string key = node.json().get<std::string>();
    checkSdkKey(key, node.file(), node.place());
    return key;
}

std::string readAdUnit(const ContentNode& node) {
    std::string id = node.asText();
    if (!ServiceSettings::isAdUnitId(id))
        node.fail("must be 16 lowercase hexadecimal digits, found \"" + id + "\"");
    return id;
}

// Values a file leaves out keep what an earlier file (or the default) gave them.
void readNumber(const ContentNode& section, const char* key, double& into, double min, double max) {
    if (section.has(key)) into = section.number(key, min, max);
}

}  // namespace

ServiceSettings::ServiceSettings(Runtime& runtime) {
    // Required, unlike the data directory's file below: without the content defaults the
    // constructor throws.
    applyFile(assetsDirectory() / kFileName, false);
    const std::filesystem::path dataDir = DataDirectory::resolve(runtime.options().dataDir);
    if (!dataDir.empty()) applyFile(dataDir / kFileName, true);
    // A variable that is set but empty counts as unset and keeps the key from the files. Any other
    // value must pass the same check as a key from a file.
    if (const char* key = std::getenv(kKeyVariable); key && *key) {
        checkSdkKey(key, kKeyVariable, "the environment variable");
        sdkKey = key;
    }
    finish("the service settings");
}

bool ServiceSettings::isAdUnitId(const std::string& id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
               // The cast matters because isdigit() is undefined for negative char values, which
               // bytes above 127 can be. Capitals are refused: "0123456789abcdef" passes,
               // "0123456789ABCDEF" does not.
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

// The length test also refuses an empty key, so a file cannot blank out an earlier one with "".
bool ServiceSettings::isSdkKey(const std::string& key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

void ServiceSettings::applyFile(const std::filesystem::path& path, bool optional) {
    if (optional && !std::filesystem::exists(path)) return;
    apply(ContentReader::load(path));
}

void ServiceSettings::apply(const nlohmann::json& document, const std::string& file) {
    apply(ContentReader::from(document, file));
}

void ServiceSettings::apply(const ContentNode& top) {
    requireObject(top);
    top.allow({"mediation", "adNetwork", "probe"});

    if (top.has("mediation")) {
        const ContentNode mediation = section(top, "mediation");
        mediation.allow({"sdkKey", "adUnits"});
        if (mediation.has("sdkKey")) sdkKey = readSdkKey(mediation["sdkKey"]);
        if (mediation.has("adUnits")) {
            const ContentNode units = section(mediation, "adUnits");
            units.allow({"banner", "banner2", "mrec", "interstitial", "rewarded", "appOpen"});
            if (units.has("banner")) adUnits.banner = readAdUnit(units["banner"]);
            if (units.has("banner2")) banner2_ = readAdUnit(units["banner2"]);
            if (units.has("mrec")) adUnits.mrec = readAdUnit(units["mrec"]);
            if (units.has("interstitial")) adUnits.interstitial = readAdUnit(units["interstitial"]);
            if (units.has("rewarded")) adUnits.rewarded = readAdUnit(units["rewarded"]);
            if (units.has("appOpen")) appOpen_ = readAdUnit(units["appOpen"]);
        }
    }

    if (top.has("adNetwork")) {
        const ContentNode net = section(top, "adNetwork");
        net.allow({"networkName", "initialiseSeconds", "loadSeconds", "fill", "showSeconds",
                   "bannerRefreshSeconds", "revenueUsd"});
        if (net.has("networkName")) network.networkName = net["networkName"].asNonEmptyText();
        readNumber(net, "initialiseSeconds", network.initialiseSeconds, 0, 60);
        readNumber(net, "loadSeconds", network.loadSeconds, 0, 600);
        network.fill = net.flag("fill", network.fill);
        readNumber(net, "bannerRefreshSeconds", network.bannerRefreshSeconds, 5, 3600);
        if (net.has("showSeconds")) {
            const ContentNode show = section(net, "showSeconds");
            show.allow({"interstitial", "rewarded", "appOpen"});
            readNumber(show, "interstitial", network.interstitialSeconds, 0.1, 600);
            readNumber(show, "rewarded", network.rewardedSeconds, 0.1, 600);
            readNumber(show, "appOpen", network.appOpenSeconds, 0.1, 600);
        }
        if (net.has("revenueUsd")) {
            const ContentNode revenue = section(net, "revenueUsd");
            revenue.allow({"banner", "mrec", "interstitial", "rewarded", "appOpen"});
            readNumber(revenue, "banner", network.bannerRevenue, 0, 100);
            readNumber(revenue, "mrec", network.mrecRevenue, 0, 100);
            readNumber(revenue, "interstitial", network.interstitialRevenue, 0, 100);
            readNumber(revenue, "rewarded", network.rewardedRevenue, 0, 100);
            readNumber(revenue, "appOpen", network.appOpenRevenue, 0, 100);
        }
    }

    if (top.has("probe")) {
        const ContentNode p = section(top, "probe");
        p.allow({"url", "connectTimeoutSeconds", "totalTimeoutSeconds"});
        if (p.has("url")) probe.url = p.link("url");
        readNumber(p, "connectTimeoutSeconds", probe.connectTimeoutSeconds, 0.1, 300);
        readNumber(p, "totalTimeoutSeconds", probe.totalTimeoutSeconds, 0.1, 600);
    }
}

void ServiceSettings::finish(const std::string& origin) {
    // Worked out here and not in apply(), so the shared id follows the last layer: if the content
    // sets banner A, the data directory sets B and neither names banner2, banner2 becomes B.
    // Running finish() again after another apply() works it out afresh.
    adUnits.banner2 = banner2_.value_or(adUnits.banner);
    adUnits.appOpen = appOpen_.value_or(adUnits.rewarded);
    // The second banner and the app-open id are not listed, because they fall back to banner and
    // rewarded, which are.
    const std::pair<const char*, const std::string*> required[] = {
        {"mediation.adUnits.banner", &adUnits.banner},
        {"mediation.adUnits.mrec", &adUnits.mrec},
        {"mediation.adUnits.interstitial", &adUnits.interstitial},
        {"mediation.adUnits.rewarded", &adUnits.rewarded},
        {"mediation.sdkKey", &sdkKey},
        {"probe.url", &probe.url},
    };
    // Stops at the first empty value in the order above, so one error names one missing setting.
    // The origin is a general label, since a missing value belongs to no single file.
    for (const auto& [place, value] : required)
        if (value->empty()) throw ContentError(origin, place, "is not set by any file");
}

}  // namespace cardgame
