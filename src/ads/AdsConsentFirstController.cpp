#include "ads/AdsConsentFirstController.h"

#include "ads/Ads_Manager.h"
#include "core/Prefs.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Reachability.h"
#include "platform/device/ScreenOrientation.h"

namespace cardgame {

void AdsConsentFirstController::describe(TypeBuilder<AdsConsentFirstController>& t) {
    t.name("AdsConsentFirstController");
    t.field("consentadPanel", &AdsConsentFirstController::consentadPanel);
    t.field("userSplash", &AdsConsentFirstController::userSplash);
    t.field("PrivacyLink", &AdsConsentFirstController::PrivacyLink);
    t.field("time", &AdsConsentFirstController::time);
    t.field("isShowConsent", &AdsConsentFirstController::isShowConsent);
    t.operation("Okbutton", &AdsConsentFirstController::Okbutton);
    t.operation("On_withdraw", &AdsConsentFirstController::On_withdraw);
    t.operation("On_consentokMainbutton", &AdsConsentFirstController::On_consentokMainbutton);
    t.operation("MoreApps", &AdsConsentFirstController::MoreApps);
    t.operation("PrivacyOpen", &AdsConsentFirstController::PrivacyOpen);
    t.operation("MainMenu", &AdsConsentFirstController::MainMenu);
}

void AdsConsentFirstController::start() {
    runtime().clock().setTimeScale(1);
    // The panel appears only when isShowConsent is on and the stored answer is 0; a stored 1, or
    // isShowConsent off, brings up the splash at once.
    if (!isShowConsent || readSetting(runtime(), keys::ConsentAd) != 0)
        UserSplashScreen();
    else
        LoadConsent();
}

void AdsConsentFirstController::LoadConsent() {
    if (userSplash) userSplash->setActive(false);
    if (consentadPanel) consentadPanel->setActive(true);
    // No advert covers the question before it is answered.
    if (Ref<Ads_Manager> ads = Ads_Manager::find(runtime())) ads->WaitForConsent();
}

void AdsConsentFirstController::reportAnswer() {
    if (Ref<Ads_Manager> ads = Ads_Manager::find(runtime())) ads->ConsentAnswered();
}

void AdsConsentFirstController::UserSplashScreen() {
    if (userSplash) userSplash->setActive(true);
    if (consentadPanel) consentadPanel->setActive(false);
    // With the default time of 3, the menu loads 3 seconds after the splash appears. The method is
    // named by text, which must match the name registered in describe.
    invoke("MainMenu", time);
}

void AdsConsentFirstController::Okbutton() {
    writeSetting(runtime(), keys::ConsentAd, 1);
    reportAnswer();
    UserSplashScreen();
}

// The answer in force is the one the advert network is told, from the press on.
void AdsConsentFirstController::On_withdraw() {
    writeSetting(runtime(), keys::ConsentAd, 0);
    reportAnswer();
}

void AdsConsentFirstController::On_consentokMainbutton() {
    writeSetting(runtime(), keys::ConsentAd, 1);
    reportAnswer();
}

void AdsConsentFirstController::MainMenu() {
    runtime().loadScene(1);
}

// The more-apps link of the launch screen is the empty text.
void AdsConsentFirstController::MoreApps() {
    if (runtime().service<Reachability>().reachable()) runtime().service<LinkOpener>().open("");
}

void AdsConsentFirstController::PrivacyOpen() {
    runtime().service<LinkOpener>().open(PrivacyLink);
}

}  // namespace cardgame
