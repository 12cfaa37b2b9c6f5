#pragma once

#include <string>
#include <string_view>

#include "platform/core/ContentReader.h"

namespace cardgame {

// The outside pages that the launch screen, the menu and both modes' settings open.
struct SceneLinks {
    std::string privacyPolicy;
    std::string moreGames;
    std::string rateUs;
};

// assets/scenes.json holds the links and the launch and menu screens, each in a section of its own.
inline constexpr const char* kScenesFile = "scenes.json";

// A section of that file. Checks the top level too, so a misspelt section name is an error for every
// scene that reads the file, not only for the scene whose section it was meant to be.
ContentNode scenesSection(const ContentNode& scenesFile, std::string_view name);

// The "links" section.
SceneLinks readSceneLinks(const ContentNode& scenesFile);
SceneLinks loadSceneLinks();

}  // namespace cardgame
