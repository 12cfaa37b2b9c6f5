#include "ads/ConsentStatus.h"

#include <gtest/gtest.h>

#include "core/Prefs.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

constexpr Vec4 kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

TEST(ConsentStatus, ShowsTheSavedAnswerWhenShownAndWhenToldAfterAPress) {
    World world;
    GameObject& panel = world.object("SettingsPanel");
    panel.setActive(false);
    ConsentStatus& status = panel.addComponent<ConsentStatus>();
    status.statusTxt = Ref<Text>(world.object("ConsentLabel", &panel).addComponent<Text>());
    status.allowButton = Ref<Image>(world.object("Allow", &panel).addComponent<Image>());
    status.withdrawButton = Ref<Image>(world.object("Withdraw", &panel).addComponent<Image>());
    status.allowedText = "allowed";
    status.withdrawnText = "withdrawn";
    status.allowColour = kGreen;
    status.withdrawColour = kRed;
    status.idleColour = kGrey;

    const struct {
        int saved;
        const char* text;
        Vec4 allow, withdraw;
    } cases[] = {{1, "allowed", kGreen, kGrey}, {0, "withdrawn", kGrey, kRed}, {2, "allowed", kGreen, kGrey}};
    for (const auto& c : cases) {
        writeSetting(world.runtime(), keys::ConsentAd, c.saved);
        panel.setActive(true);
        EXPECT_EQ(status.statusTxt->text, c.text) << "saved " << c.saved << ", on showing";
        EXPECT_EQ(status.allowButton->colour, c.allow) << "saved " << c.saved;
        EXPECT_EQ(status.withdrawButton->colour, c.withdraw) << "saved " << c.saved;
        panel.setActive(false);
    }
    panel.setActive(true);
    writeSetting(world.runtime(), keys::ConsentAd, 0);
    status.Refresh();
    EXPECT_EQ(status.statusTxt->text, "withdrawn") << "after a press";
}

}  // namespace
}  // namespace cardgame::testing
