#include "platform/services/ServiceSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/core/ContentError.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/FileKind.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {

using nlohmann::json;

// One object of a settings file, read key by key; unknown keys are errors, so a typo is not ignored.
class Section {
  public:
    Section(const json& j, std::string place, const std::string& file)
        : j_(j), place_(std::move(place)), file_(file) {
        if (!j_.is_object())
            throw ContentError(file_, place_.empty() ? "top level" : place_, "must be an object");
    }

    void allow(std::initializer_list<const char*> keys) const {
        for (const auto& [key, value] : j_.items())
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
                throw ContentError(file_, at(key), "is not a setting this file can hold");
    }

    bool has(const char* key) const { return j_.contains(key); }
    Section section(const char* key) const { return Section(j_.at(key), at(key), file_); }

    std::string text(const char* key) const {
        if (!j_.at(key).is_string()) throw ContentError(file_, at(key), "must be a text");
        return j_.at(key).get<std::string>();
    }
    double number(const char* key, double min, double max) const {
        if (!j_.at(key).is_number()) throw ContentError(file_, at(key), "must be a number");
        const double v = j_.at(key).get<double>();
        if (v < min || v > max)
            throw ContentError(
                file_, at(key),
                std::to_string(v) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
        return v;
    }
    bool flag(const char* key) const {
        if (!j_.at(key).is_boolean()) throw ContentError(file_, at(key), "must be true or false");
        return j_.at(key).get<bool>();
    }
    std::string adUnit(const char* key) const {
        std::string id = text(key);
        if (!ServiceSettings::isAdUnitId(id))
            throw ContentError(file_, at(key),
                               "must be 16 lowercase hexadecimal digits, found \"" + id + "\"");
        return id;
    }

    void readNumber(const char* key, double& into, double min, double max) const {
        if (has(key)) into = number(key, min, max);
    }

  private:
    std::string at(const std::string& key) const { return place_.empty() ? key : place_ + "." + key; }

    const json& j_;
    std::string place_;
    const std::string& file_;
};

void checkSdkKey(const std::string& key, const std::string& file, const std::string& place) {
    // The message gives the length only: the key itself never reaches a log or a terminal.
    if (!ServiceSettings::isSdkKey(key))
        throw ContentError(file, place,
                           "must be 86 letters and digits (the value given has " +
                               std::to_string(key.size()) + " characters; it is not shown)");
}

// Opening a FIFO (or a device) to read it would wait for a writer, for ever if none comes.
void refuseIfNotAFile(const std::filesystem::path& path) {
    if (const auto kind = nonRegularKind(path))
        throw ContentError(path.string(), "file", "is " + *kind + ", not a regular file");
}

}  // namespace

ServiceSettings::ServiceSettings(Runtime& runtime) {
    applyFile(assetsDirectory() / kFileName, false);
    const std::filesystem::path dataDir = DataDirectory::resolve(runtime.options().dataDir);
    if (!dataDir.empty()) applyFile(dataDir / kFileName, true);
    if (const char* key = std::getenv(kKeyVariable); key && *key) {
        checkSdkKey(key, kKeyVariable, "the environment variable");
        sdkKey = key;
    }
    finish("the service settings");
}

bool ServiceSettings::isAdUnitId(const std::string& id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

bool ServiceSettings::isSdkKey(const std::string& key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

void ServiceSettings::applyFile(const std::filesystem::path& path, bool optional) {
    const std::string file = path.string();
    refuseIfNotAFile(path);
    std::ifstream in(path);
    if (!in) {
        if (optional && !std::filesystem::exists(path)) return;
        throw ContentError(file, "file", "cannot be opened");
    }
    json document;
    try {
        document = json::parse(in);
    } catch (const json::parse_error& e) {
        throw ContentError(file, "byte " + std::to_string(e.byte), "is not valid JSON");
    }
    apply(document, file);
}

void ServiceSettings::apply(const json& document, const std::string& file) {
    const Section top(document, "", file);
    top.allow({"mediation", "adNetwork", "probe"});

    if (top.has("mediation")) {
        const Section mediation = top.section("mediation");
        mediation.allow({"sdkKey", "adUnits"});
        if (mediation.has("sdkKey")) {
            std::string key = mediation.text("sdkKey");
            checkSdkKey(key, file, "mediation.sdkKey");
            sdkKey = std::move(key);
        }
        if (mediation.has("adUnits")) {
            const Section units = mediation.section("adUnits");
            units.allow({"banner", "banner2", "mrec", "interstitial", "rewarded", "appOpen"});
            if (units.has("banner")) adUnits.banner = units.adUnit("banner");
            if (units.has("banner2")) banner2_ = units.adUnit("banner2");
            if (units.has("mrec")) adUnits.mrec = units.adUnit("mrec");
            if (units.has("interstitial")) adUnits.interstitial = units.adUnit("interstitial");
            if (units.has("rewarded")) adUnits.rewarded = units.adUnit("rewarded");
            if (units.has("appOpen")) appOpen_ = units.adUnit("appOpen");
        }
    }

    if (top.has("adNetwork")) {
        const Section net = top.section("adNetwork");
        net.allow({"networkName", "initialiseSeconds", "loadSeconds", "fill", "showSeconds",
                   "bannerRefreshSeconds", "revenueUsd"});
        if (net.has("networkName")) {
            network.networkName = net.text("networkName");
            if (network.networkName.empty())
                throw ContentError(file, "adNetwork.networkName", "must not be empty");
        }
        net.readNumber("initialiseSeconds", network.initialiseSeconds, 0, 60);
        net.readNumber("loadSeconds", network.loadSeconds, 0, 600);
        if (net.has("fill")) network.fill = net.flag("fill");
        net.readNumber("bannerRefreshSeconds", network.bannerRefreshSeconds, 5, 3600);
        if (net.has("showSeconds")) {
            const Section show = net.section("showSeconds");
            show.allow({"interstitial", "rewarded", "appOpen"});
            show.readNumber("interstitial", network.interstitialSeconds, 0.1, 600);
            show.readNumber("rewarded", network.rewardedSeconds, 0.1, 600);
            show.readNumber("appOpen", network.appOpenSeconds, 0.1, 600);
        }
        if (net.has("revenueUsd")) {
            const Section revenue = net.section("revenueUsd");
            revenue.allow({"banner", "mrec", "interstitial", "rewarded", "appOpen"});
            revenue.readNumber("banner", network.bannerRevenue, 0, 100);
            revenue.readNumber("mrec", network.mrecRevenue, 0, 100);
            revenue.readNumber("interstitial", network.interstitialRevenue, 0, 100);
            revenue.readNumber("rewarded", network.rewardedRevenue, 0, 100);
            revenue.readNumber("appOpen", network.appOpenRevenue, 0, 100);
        }
    }

    if (top.has("probe")) {
        const Section p = top.section("probe");
        p.allow({"url", "connectTimeoutSeconds", "totalTimeoutSeconds"});
        if (p.has("url")) {
            std::string url = p.text("url");
            if (!url.starts_with("http://") && !url.starts_with("https://"))
                throw ContentError(file, "probe.url",
                                   "must be an http or https address, found \"" + url + "\"");
            probe.url = std::move(url);
        }
        p.readNumber("connectTimeoutSeconds", probe.connectTimeoutSeconds, 0.1, 300);
        p.readNumber("totalTimeoutSeconds", probe.totalTimeoutSeconds, 0.1, 600);
    }
}

void ServiceSettings::finish(const std::string& origin) {
    adUnits.banner2 = banner2_.value_or(adUnits.banner);
    adUnits.appOpen = appOpen_.value_or(adUnits.rewarded);
    const std::pair<const char*, const std::string*> required[] = {
        {"mediation.adUnits.banner", &adUnits.banner},
        {"mediation.adUnits.mrec", &adUnits.mrec},
        {"mediation.adUnits.interstitial", &adUnits.interstitial},
        {"mediation.adUnits.rewarded", &adUnits.rewarded},
        {"mediation.sdkKey", &sdkKey},
        {"probe.url", &probe.url},
    };
    for (const auto& [place, value] : required)
        if (value->empty()) throw ContentError(origin, place, "is not set by any file");
}

}  // namespace cardgame
