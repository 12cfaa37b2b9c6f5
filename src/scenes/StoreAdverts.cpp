#include "scenes/StoreAdverts.h"

#include "ads/AdsCaller.h"
#include "ads/BankHandler.h"
#include "ads/ShowMediumRectangle.h"
#include "core/GameManager.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/UiKit.h"

namespace cardgame {

namespace {
constexpr Vec4 kVideoColour{0.55f, 0.25f, 0.75f, 1};
}  // namespace

void buildStoreAdverts(Runtime& runtime, GameObject& canvas, GameObject& hud, GameManager& manager) {
    UiKit ui(runtime);

    GameObject& videos = ui.node("WatchVideo", hud, UiKit::kCentre, {-760, 170}, {360, 300});
    AdsCaller& caller = videos.addComponent<AdsCaller>();
    // The amounts in these captions are only text, and no number is passed to the caller. Changing
    // a reward means changing the caption as well.
    ui.button("FreeCashButton", videos, UiKit::kTop, {0, 0}, {360, 80}, "Video: +10 cash", caller,
              "WatchVideoFreeCash", kVideoColour);
    ui.button("FreeCashMenuButton", videos, UiKit::kTop, {0, -95}, {360, 80}, "Video: +50 cash", caller,
              "WatchVideoFreeCashMenu", kVideoColour);
    ui.button("FreeEnergyButton", videos, UiKit::kTop, {0, -190}, {360, 80}, "Video: +10 energy", caller,
              "WatchVideoFreeEnergy", kVideoColour);

    Image& bank = ui.panel("BankPanel", canvas, {0, 0, 0, 0.7f});
    // This handler has operations with the same names as AdsCaller's, so the object passed to each
    // button decides which of the two runs.
    BankHandler& handler = bank.gameObject().addComponent<BankHandler>();
    // On the HUD's object, which is active while the bank screen is closed.
    PanelToggle& toggle = videos.addComponent<PanelToggle>();
    toggle.panel = bank.gameObject();
    Image& box =
        ui.image("Box", bank.gameObject(), UiKit::kCentre, {0, 0}, {800, 560}, {0.95f, 0.95f, 0.97f, 1});
    ui.text("Heading", box.gameObject(), UiKit::kTop, {0, -30}, {700, 90}, "Bank", 60,
            TextAlign::MiddleCenter, {0.1f, 0.1f, 0.15f, 1});
    ui.button("BankCashButton", box.gameObject(), UiKit::kCentre, {0, 90}, {480, 90}, "Watch video: cash",
              handler, "WatchVideoFreeCash", kVideoColour);
    ui.button("BankEnergyButton", box.gameObject(), UiKit::kCentre, {0, -20}, {480, 90},
              "Watch video: energy", handler, "WatchVideoFreeEnergy", kVideoColour);
    ui.node("MediumRectangle", box.gameObject(), UiKit::kBottom, {0, 140}, {300, 0})
        .addComponent<ShowMediumRectangle>();
    ui.button("CloseButton", box.gameObject(), UiKit::kBottom, {0, 40}, {300, 90}, "Close", toggle, "Close",
              {0.35f, 0.35f, 0.45f, 1});
    // Switched off only after its contents are wired. The button that opens it is on the HUD,
    // outside the panel, so it can still be pressed.
    bank.gameObject().setActive(false);
    ui.button("BankButton", hud, UiKit::kTopRight, {-660, -150}, {200, 80}, "Bank", toggle, "Open",
              {0.2f, 0.55f, 0.35f, 1});

    Image& overlay = ui.panel("AdLoading", canvas, {0, 0, 0, 0.8f});
    ui.text("Label", overlay.gameObject(), UiKit::kCentre, {0, 0}, {1000, 120}, "Advert loading...", 64);
    overlay.gameObject().setActive(false);
    // The manager needs this reference to show the overlay, since no button here opens it.
    manager.adLoading = overlay.gameObject();
}

}  // namespace cardgame
