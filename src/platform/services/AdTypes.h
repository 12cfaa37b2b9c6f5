#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace cardgame {

enum class AdFormat { Banner, Mrec, Interstitial, Rewarded, AppOpen };

// The screen anchors banners and the MREC sit at.
enum class AdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// "Banner", "MREC", "Interstitial", "Rewarded", "AppOpen": the format names ad info carries.
std::string_view adFormatName(AdFormat format);
std::string_view adPositionName(AdPosition position);
// Where the anchor lies on the screen's rectangle: (0, 0) bottom left to (1, 1) top right.
Vec2 adPositionAnchor(AdPosition position);

// What the network says about one advert.
struct AdInfo {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string format;
    double revenue = 0;  // US dollars; what this impression paid
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

// Error codes the stand-in reports.
namespace ad_error {
inline constexpr int kNoFill = 204;
inline constexpr int kNoNetwork = -1009;
inline constexpr int kNotInitialised = -5601;
inline constexpr int kForcedFailure = -5001;
inline constexpr int kNotReady = -24;
inline constexpr int kAlreadyShowing = -23;
}  // namespace ad_error

struct AdReward {
    std::string label;
    int amount = 0;
};

// Handed to the initialised event; the game needs none of it.
struct SdkConfiguration {
    bool consentGiven = false;
    std::string countryCode;
};

}  // namespace cardgame
