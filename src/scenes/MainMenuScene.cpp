#include "scenes/MainMenuScene.h"

#include "ads/AdsConsentFirstController.h"
#include "ads/BannerAdz.h"
#include "core/Mainmenu.h"
#include "platform/scene/Camera.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/SceneContent.h"
#include "scenes/UiKit.h"

namespace cardgame {

void buildMainMenuScene(Runtime& runtime) {
    const SceneContent content = loadSceneContent();
    UiKit ui(runtime);

    GameObject& camera = runtime.createObject("Main Camera");
    camera.setTag(Camera::kMainTag);
    camera.addComponent<Camera>();

    GameObject& menuObject = runtime.createObject("Mainmenu");
    Mainmenu& menu = menuObject.addComponent<Mainmenu>();
    // The consent answer can be changed here; only its buttons are used on this screen.
    AdsConsentFirstController& consent = menuObject.addComponent<AdsConsentFirstController>();
    consent.isShowConsent = false;
    consent.setEnabled(false);
    consent.PrivacyLink = content.links.privacyPolicy;

    GameObject& canvas = ui.canvas("Canvas", {1920, 1080});
    ui.panel("Background", canvas, {0.10f, 0.14f, 0.22f, 1});

    Image& main = ui.panel("MainPanel", canvas, {0, 0, 0, 0});
    main.gameObject().addComponent<BannerAdz>();
    ui.text("Title", main.gameObject(), UiKit::kTop, {0, -120}, {1600, 160}, "Card Market", 110);
    ui.button("CardMarketButton", main.gameObject(), UiKit::kCentre, {-330, -60}, {560, 200}, "Card Market",
              menu, "LoadCardMarket", {0.85f, 0.45f, 0.15f, 1});
    ui.button("CardSortButton", main.gameObject(), UiKit::kCentre, {330, -60}, {560, 200}, "Card Sort", menu,
              "LoadCardSort", {0.25f, 0.55f, 0.85f, 1});

    Image& settings = ui.panel("SettingsPanel", canvas, {0, 0, 0, 0.75f});
    PanelToggle& toggle = menuObject.addComponent<PanelToggle>();
    toggle.panel = settings.gameObject();
    ui.button("SettingsButton", main.gameObject(), UiKit::kTopRight, {-40, -40}, {220, 90}, "Settings",
              toggle, "Open", {0.35f, 0.35f, 0.45f, 1});
    Image& box =
        ui.image("Box", settings.gameObject(), UiKit::kCentre, {0, 0}, {1000, 620}, {0.95f, 0.95f, 0.97f, 1});
    ui.text("Heading", box.gameObject(), UiKit::kTop, {0, -30}, {900, 90}, "Settings", 60,
            TextAlign::MiddleCenter, {0.1f, 0.1f, 0.15f, 1});
    ui.text("ConsentLabel", box.gameObject(), UiKit::kCentre, {0, 110}, {900, 80}, "Personalised adverts", 40,
            TextAlign::MiddleCenter, {0.2f, 0.2f, 0.25f, 1});
    ui.button("ConsentOkButton", box.gameObject(), UiKit::kCentre, {-220, 0}, {380, 100}, "Allow", consent,
              "On_consentokMainbutton", {0.15f, 0.6f, 0.3f, 1});
    ui.button("WithdrawButton", box.gameObject(), UiKit::kCentre, {220, 0}, {380, 100}, "Withdraw", consent,
              "On_withdraw", {0.75f, 0.25f, 0.25f, 1});
    ui.button("PrivacyButton", box.gameObject(), UiKit::kBottom, {0, 150}, {380, 90}, "Privacy policy",
              consent, "PrivacyOpen", {0.35f, 0.35f, 0.45f, 1});
    ui.button("CloseButton", box.gameObject(), UiKit::kBottom, {0, 40}, {300, 90}, "Close", toggle, "Close",
              {0.35f, 0.35f, 0.45f, 1});
    settings.gameObject().setActive(false);

    Image& loading = ui.panel("LoadingPanel", canvas, {0.05f, 0.06f, 0.10f, 1});
    ui.text("Label", loading.gameObject(), UiKit::kCentre, {0, 0}, {1000, 120}, "Loading...", 72);
    loading.gameObject().setActive(false);

    menu.LoadingPanel = loading.gameObject();
    menu.MainPanel = main.gameObject();
}

}  // namespace cardgame
