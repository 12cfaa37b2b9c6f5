#include "scenes/MainMenuScene.h"

#include "ads/AdsConsentFirstController.h"
#include "ads/BannerAdz.h"
#include "ads/ConsentStatus.h"
#include "core/Mainmenu.h"
#include "platform/scene/Camera.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/MenuContent.h"
#include "scenes/UiKit.h"

namespace cardgame {

namespace {

// The consent answer can be changed here, with the answer in force shown, and the privacy page opened.
void buildSettingsPanel(UiKit& ui, GameObject& canvas, const MenuContent& content, PanelToggle& toggle,
                        AdsConsentFirstController& consent) {
    const PanelSpec& spec = content.settings;
    const WidgetSet& widgets = spec.widgets;
    GameObject& panel = ui.panel("SettingsPanel", canvas, spec.backdrop).gameObject();
    toggle.panel = panel;
    GameObject& box = ui.image("Box", panel, widgets["Box"]).gameObject();
    ui.text("Heading", box, widgets["Heading"]);
    ConsentStatus& status = panel.addComponent<ConsentStatus>();
    status.statusTxt = Ref<Text>(ui.text("ConsentLabel", box, widgets["ConsentLabel"]));
    status.allowedText = content.consentStatus.allowed;
    status.withdrawnText = content.consentStatus.withdrawn;
    status.idleColour = content.consentStatus.idleColour;
    Button& allow =
        ui.button("ConsentOkButton", box, widgets["ConsentOkButton"], consent, "On_consentokMainbutton");
    allow.onClick.bind(status, "Refresh");
    status.allowButton = allow.getComponent<Image>();
    status.allowColour = widgets["ConsentOkButton"].colour;
    Button& withdraw = ui.button("WithdrawButton", box, widgets["WithdrawButton"], consent, "On_withdraw");
    withdraw.onClick.bind(status, "Refresh");
    status.withdrawButton = withdraw.getComponent<Image>();
    status.withdrawColour = widgets["WithdrawButton"].colour;
    ui.button("PrivacyButton", box, widgets["PrivacyButton"], consent, "PrivacyOpen");
    ui.button("CloseButton", box, widgets["CloseButton"], toggle, "Close");
    panel.setActive(false);
}

}  // namespace

void buildMainMenuScene(Runtime& runtime) {
    const MenuContent content = loadMenuContent();
    UiKit ui(runtime);

    GameObject& camera = runtime.createObject("Main Camera");
    camera.setTag(Camera::kMainTag);
    camera.addComponent<Camera>();

    GameObject& menuObject = runtime.createObject("Mainmenu");
    Mainmenu& menu = menuObject.addComponent<Mainmenu>();
    // Only the consent controller's buttons are used on this screen.
    AdsConsentFirstController& consent = menuObject.addComponent<AdsConsentFirstController>();
    consent.isShowConsent = false;
    consent.setEnabled(false);
    consent.PrivacyLink = content.links.privacyPolicy;

    GameObject& canvas = ui.canvas("Canvas", content.canvas);
    ui.panel("Background", canvas, content.background);

    const WidgetSet& main = content.main.widgets;
    GameObject& mainPanel = ui.panel("MainPanel", canvas, content.main.backdrop).gameObject();
    mainPanel.addComponent<BannerAdz>();
    ui.text("Title", mainPanel, main["Title"]);
    ui.button("CardMarketButton", mainPanel, main["CardMarketButton"], menu, "LoadCardMarket");
    ui.button("CardSortButton", mainPanel, main["CardSortButton"], menu, "LoadCardSort");

    PanelToggle& toggle = menuObject.addComponent<PanelToggle>();
    buildSettingsPanel(ui, canvas, content, toggle, consent);
    ui.button("SettingsButton", mainPanel, main["SettingsButton"], toggle, "Open");

    GameObject& loading = ui.panel("LoadingPanel", canvas, content.loading.backdrop).gameObject();
    ui.text("Label", loading, content.loading.widgets["Label"]);
    loading.setActive(false);

    menu.LoadingPanel = loading;
    menu.MainPanel = mainPanel;
}

}  // namespace cardgame
