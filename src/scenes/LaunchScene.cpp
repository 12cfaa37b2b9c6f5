#include "scenes/LaunchScene.h"

#include "ads/AdsConsentFirstController.h"
#include "ads/AnalyticsHandler.h"
#include "ads/LaunchSurvivors.h"
#include "platform/render/Light.h"
#include "platform/scene/Camera.h"
#include "scenes/SceneContent.h"
#include "scenes/UiKit.h"

namespace cardgame {

void buildLaunchScene(Runtime& runtime) {
    const SceneContent content = loadSceneContent();
    UiKit ui(runtime);
    createLaunchSurvivors(runtime);
    runtime.createObject("AnalyticsHandler").addComponent<AnalyticsHandler>();

    GameObject& camera = runtime.createObject("Main Camera");
    camera.setTag(Camera::kMainTag);
    camera.addComponent<Camera>();

    GameObject& controllerObject = runtime.createObject("AdsConsent");
    AdsConsentFirstController& controller = controllerObject.addComponent<AdsConsentFirstController>();
    controller.PrivacyLink = content.links.privacyPolicy;
    controller.time = content.splashSeconds;

    GameObject& canvas = ui.canvas("Canvas", {1920, 1080});

    Image& splash = ui.panel("UserSplash", canvas, {0.08f, 0.10f, 0.18f, 1});
    ui.text("Title", splash.gameObject(), UiKit::kCentre, {0, 80}, {1400, 200}, "Card Market & Card Sort",
            96);
    ui.text("Subtitle", splash.gameObject(), UiKit::kCentre, {0, -60}, {1200, 80}, "Loading...", 44,
            TextAlign::MiddleCenter, {0.8f, 0.85f, 1, 1});
    splash.gameObject().setActive(false);

    Image& consent = ui.panel("ConsentPanel", canvas, {0.05f, 0.07f, 0.12f, 1});
    Image& card =
        ui.image("Card", consent.gameObject(), UiKit::kCentre, {0, 0}, {1200, 700}, {0.95f, 0.95f, 0.97f, 1});
    ui.text("Heading", card.gameObject(), UiKit::kTop, {0, -40}, {1100, 100}, "Your privacy", 64,
            TextAlign::MiddleCenter, {0.1f, 0.1f, 0.15f, 1});
    ui.text("Body", card.gameObject(), UiKit::kCentre, {0, 40}, {1050, 260},
            "We show adverts to keep the game free. They may use your device's advertising identifier. "
            "You can change your answer later in the settings of the main menu.",
            38, TextAlign::MiddleCenter, {0.2f, 0.2f, 0.25f, 1});
    ui.button("AcceptButton", card.gameObject(), UiKit::kBottom, {0, 60}, {480, 110}, "Accept", controller,
              "Okbutton", {0.15f, 0.6f, 0.3f, 1});
    ui.button("PrivacyButton", card.gameObject(), UiKit::kBottomLeft, {40, 60}, {300, 90}, "Privacy policy",
              controller, "PrivacyOpen", {0.35f, 0.35f, 0.45f, 1});
    ui.button("MoreAppsButton", card.gameObject(), UiKit::kBottomRight, {-40, 60}, {300, 90}, "More apps",
              controller, "MoreApps", {0.35f, 0.35f, 0.45f, 1});
    consent.gameObject().setActive(false);

    controller.consentadPanel = consent.gameObject();
    controller.userSplash = splash.gameObject();
}

}  // namespace cardgame
