#pragma once

#include "ads/Ads_Manager.h"

namespace cardgame {

// What a watch-video button tells the player when no video can play: the same words in both modes.
inline constexpr const char* kNoAdLoadedToast = "NO AD LOADED!";
inline constexpr const char* kNoInternetToast = "NO INTERNET CONNECTION!";

// A watch-video button's offer: the ad manager is asked to show a rewarded video with the reward action,
// which it does when one is ready (online or not); otherwise a toast says why nothing plays: "NO AD
// LOADED!" online, "NO INTERNET CONNECTION!" offline. Returns whether a video shows.
bool offerRewardedVideo(Ads_Manager& mediation, RewardUserDelegate reward);

}  // namespace cardgame
