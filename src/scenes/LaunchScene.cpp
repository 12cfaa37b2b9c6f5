#include "scenes/LaunchScene.h"

#include "ads/AdsConsentFirstController.h"
#include "ads/AnalyticsHandler.h"
#include "ads/LaunchSurvivors.h"
#include "platform/scene/Camera.h"
#include "scenes/LaunchContent.h"
#include "scenes/UiKit.h"

namespace cardgame {

void buildLaunchScene(Runtime& runtime) {
    const LaunchContent content = loadLaunchContent();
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

    GameObject& canvas = ui.canvas("Canvas", content.canvas);

    GameObject& splash = ui.panel("UserSplash", canvas, content.splash.backdrop).gameObject();
    ui.text("Title", splash, content.splash.widgets["Title"]);
    ui.text("Subtitle", splash, content.splash.widgets["Subtitle"]);
    splash.setActive(false);

    const WidgetSet& consent = content.consent.widgets;
    GameObject& panel = ui.panel("ConsentPanel", canvas, content.consent.backdrop).gameObject();
    GameObject& card = ui.image("Card", panel, consent["Card"]).gameObject();
    ui.text("Heading", card, consent["Heading"]);
    ui.text("Body", card, consent["Body"]);
    ui.button("AcceptButton", card, consent["AcceptButton"], controller, "Okbutton");
    ui.button("PrivacyButton", card, consent["PrivacyButton"], controller, "PrivacyOpen");
    ui.button("MoreAppsButton", card, consent["MoreAppsButton"], controller, "MoreApps");
    panel.setActive(false);

    controller.consentadPanel = panel;
    controller.userSplash = splash;
}

}  // namespace cardgame
