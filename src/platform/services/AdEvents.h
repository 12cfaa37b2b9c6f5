#pragma once

#include <string>

#include "platform/core/Signal.h"
#include "platform/services/AdTypes.h"

namespace cardgame {

// The events of one ad format, each carrying the ad unit id. Listeners are called on the frame
// thread, in the frame's scheduler step, in the order they subscribed; subscribing twice calls twice.
struct AdEvents {
    Signal<const std::string&, const AdInfo&> loaded;
    Signal<const std::string&, const AdErrorInfo&> loadFailed;
    Signal<const std::string&, const AdInfo&> displayed;
    Signal<const std::string&, const AdErrorInfo&, const AdInfo&> displayFailed;
    Signal<const std::string&, const AdInfo&> clicked;
    Signal<const std::string&, const AdInfo&> hidden;
    Signal<const std::string&, const AdInfo&> revenuePaid;
    // Rewarded videos only.
    Signal<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
};

}  // namespace cardgame
