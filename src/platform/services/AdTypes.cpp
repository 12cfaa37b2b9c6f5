/*
 * Turns advert formats and positions into the names and screen anchors other code needs, with one
 * switch per function and no state. No switch has a default case: a value outside the enumerators
 * falls through to the return after it, which gives "?" or the centre.
 */
#include "platform/services/AdTypes.h"

namespace cardgame {

// The views point at string literals, so they stay valid for the whole run.
std::string_view adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Mrec:
            return "MREC";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::AppOpen:
            return "AppOpen";
    }
    return "?";
}

std::string_view adPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft:
            return "top left";
        case AdPosition::TopCenter:
            return "top centre";
        case AdPosition::TopRight:
            return "top right";
        case AdPosition::Centered:
            return "centred";
        case AdPosition::CenterLeft:
            return "centre left";
        case AdPosition::CenterRight:
            return "centre right";
        case AdPosition::BottomLeft:
            return "bottom left";
        case AdPosition::BottomCenter:
            return "bottom centre";
        case AdPosition::BottomRight:
            return "bottom right";
    }
    return "?";
}

// x grows to the right and y upwards, so the top positions have y = 1. AdScreen uses the result as
// both anchor and pivot of a strip.
Vec2 adPositionAnchor(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopCenter:
            return {0.5f, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::Centered:
            return {0.5f, 0.5f};
        case AdPosition::CenterLeft:
            return {0, 0.5f};
        case AdPosition::CenterRight:
            return {1, 0.5f};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomCenter:
            return {0.5f, 0};
        case AdPosition::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0.5f};
}

}  // namespace cardgame
