#include "scenes/SceneLinks.h"

namespace cardgame {

ContentNode scenesSection(const ContentNode& scenesFile, std::string_view name) {
    scenesFile.allow({"links", "launch", "menu"});
    return scenesFile.object(name);
}

SceneLinks readSceneLinks(const ContentNode& scenesFile) {
    const ContentNode links = scenesSection(scenesFile, "links");
    links.allow({"privacyPolicy", "moreGames", "rateUs"});
    return {links.link("privacyPolicy"), links.link("moreGames"), links.link("rateUs")};
}

SceneLinks loadSceneLinks() {
    return readSceneLinks(ContentReader::asset(kScenesFile));
}

}  // namespace cardgame
