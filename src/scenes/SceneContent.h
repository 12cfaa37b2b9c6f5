#pragma once

#include <string>

#include "platform/core/Math.h"

namespace cardgame {

// Values the scenes take from assets/scenes.json: outside links, the splash time and the store room.
struct SceneContent {
    struct Links {
        std::string privacyPolicy;
        std::string moreGames;
        std::string rateUs;
    } links;
    float splashSeconds = 3;
    struct Room {
        float width = 20;   // along X
        float depth = 14;   // along Z
        float wallHeight = 3.2f;
        float doorWidth = 2.4f;
        Vec3 playerStart{0, 0, -4};
        float eyeHeight = 1.6f;
        float moveSpeed = 3;
    } room;
};

// Reads and checks the file; throws ContentError naming the place that is wrong.
SceneContent loadSceneContent();

}  // namespace cardgame
