#include "scenes/MenuContent.h"

namespace cardgame {

MenuContent readMenuContent(const ContentNode& scenesFile) {
    const ContentNode menu = scenesSection(scenesFile, "menu");
    menu.allow({"canvas", "background", "main", "settings", "consentStatus", "loading"});
    MenuContent content;
    content.links = readSceneLinks(scenesFile);
    content.canvas = readCanvasSize(menu["canvas"]);
    content.background = menu.colour("background");
    content.main = PanelSpec::read(menu.object("main"),
                                   {"Title", "CardMarketButton", "CardSortButton", "SettingsButton"});
    content.settings =
        PanelSpec::read(menu.object("settings"), {"Box", "Heading", "ConsentLabel", "ConsentOkButton",
                                                  "WithdrawButton", "PrivacyButton", "CloseButton"});
    content.loading = PanelSpec::read(menu.object("loading"), {"Label"});
    const ContentNode status = menu.object("consentStatus");
    status.allow({"allowed", "withdrawn", "idleColour"});
    content.consentStatus = {.allowed = status["allowed"].asNonEmptyText(),
                             .withdrawn = status["withdrawn"].asNonEmptyText(),
                             .idleColour = status.colour("idleColour")};
    return content;
}

MenuContent loadMenuContent() {
    return readMenuContent(ContentReader::asset(kScenesFile));
}

}  // namespace cardgame
