#include "ads/ConsentStatus.h"

#include "core/Prefs.h"

namespace cardgame {

void ConsentStatus::describe(TypeBuilder<ConsentStatus>& t) {
    t.name("ConsentStatus");
    t.field("statusTxt", &ConsentStatus::statusTxt);
    t.field("allowButton", &ConsentStatus::allowButton);
    t.field("withdrawButton", &ConsentStatus::withdrawButton);
    t.field("allowedText", &ConsentStatus::allowedText);
    t.field("withdrawnText", &ConsentStatus::withdrawnText);
    t.operation("Refresh", &ConsentStatus::Refresh);
}

void ConsentStatus::onEnable() {
    Refresh();
}

void ConsentStatus::Refresh() {
    // Any answer but 0 counts as given, as the launch screen and the ad manager count it.
    const bool allowed = readSetting(runtime(), keys::ConsentAd) != 0;
    if (statusTxt) statusTxt->setText(allowed ? allowedText : withdrawnText);
    if (allowButton) allowButton->colour = allowed ? allowColour : idleColour;
    if (withdrawButton) withdrawButton->colour = allowed ? idleColour : withdrawColour;
}

}  // namespace cardgame
