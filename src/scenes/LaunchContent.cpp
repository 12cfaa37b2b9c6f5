#include "scenes/LaunchContent.h"

namespace cardgame {

LaunchContent readLaunchContent(const ContentNode& scenesFile) {
    const ContentNode launch = scenesSection(scenesFile, "launch");
    launch.allow({"splashSeconds", "canvas", "splash", "consent"});
    LaunchContent content;
    content.links = readSceneLinks(scenesFile);
    content.splashSeconds = launch.real("splashSeconds", 0.5f, 30);
    content.canvas = readCanvasSize(launch["canvas"]);
    content.splash = PanelSpec::read(launch.object("splash"), {"Title", "Subtitle"});
    content.consent = PanelSpec::read(launch.object("consent"), {"Card", "Heading", "Body", "AcceptButton",
                                                                 "PrivacyButton", "MoreAppsButton"});
    return content;
}

LaunchContent loadLaunchContent() {
    return readLaunchContent(ContentReader::asset(kScenesFile));
}

}  // namespace cardgame
