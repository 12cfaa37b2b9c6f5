#pragma once

#include <string>

#include "platform/scene/Runtime.h"

namespace cardgame {

// The launch screen: the advertising-consent panel until the player accepts once, otherwise the
// splash for `time` seconds, then the main menu.
class AdsConsentFirstController : public Component {
  public:
    Ref<GameObject> consentadPanel;
    Ref<GameObject> userSplash;
    std::string PrivacyLink;
    float time = 3;
    bool isShowConsent = true;

    static void describe(TypeBuilder<AdsConsentFirstController>& t);

    void start() override;

    void Okbutton();
    void On_withdraw();
    void On_consentokMainbutton();
    void MoreApps();
    void PrivacyOpen();
    void MainMenu();

  private:
    void LoadConsent();
    void UserSplashScreen();
    void reportAnswer();
};

}  // namespace cardgame
