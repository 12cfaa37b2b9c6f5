#pragma once

#include <string>

#include "platform/core/ContentReader.h"
#include "platform/render/ColourGradient.h"

namespace cardgame {

struct StoreContext;

// The "clock" section of store.json: the sky's four pictures (texture names) and the main light's
// colour over each of the day's four transitions, a list of colours spread evenly from 0 to 1.
struct ClockContent {
    std::string skyNight, skySunrise, skyDay, skySunset;
    ColourGradient nightToSunrise, sunriseToDay, dayToSunset, sunsetToNight;
};

ClockContent readClockContent(const ContentNode& clock);

// The store's TimeManager on the room's sun and sky, which start as the clock's first hour shows
// them: the night sky, and the light in the colour the last transition of the day left it.
void buildClock(StoreContext& store);

}  // namespace cardgame
