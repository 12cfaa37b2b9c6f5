#include "scenes/store/Adverts.h"

#include "ads/AdsCaller.h"
#include "ads/BankHandler.h"
#include "ads/ShowMediumRectangle.h"
#include "core/GameManager.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/store/StoreContext.h"

namespace cardgame {

namespace {

// The bank screen's buttons play the same videos. Its toggle goes on the watch-video group, which is
// active while the screen is closed.
PanelToggle& buildBank(StoreContext& store, GameObject& videos) {
    const PanelSpec& spec = store.content.adverts.bank;
    UiKit& ui = store.ui;
    GameObject& panel = ui.panel("BankPanel", store.canvas, spec.backdrop).gameObject();
    BankHandler& handler = panel.addComponent<BankHandler>();
    PanelToggle& toggle = videos.addComponent<PanelToggle>();
    toggle.panel = panel;
    GameObject& box = ui.image("Box", panel, spec.widgets["Box"]).gameObject();
    ui.text("Heading", box, spec.widgets["Heading"]);
    ui.button("BankCashButton", box, spec.widgets["BankCashButton"], handler, "WatchVideoFreeCash");
    ui.button("BankEnergyButton", box, spec.widgets["BankEnergyButton"], handler, "WatchVideoFreeEnergy");
    ui.node("MediumRectangle", box, spec.widgets["MediumRectangle"]).addComponent<ShowMediumRectangle>();
    ui.button("CloseButton", box, spec.widgets["CloseButton"], toggle, "Close");
    panel.setActive(false);
    return toggle;
}

}  // namespace

AdvertsContent readAdvertsContent(const ContentNode& adverts) {
    adverts.allow({"hud", "bank", "loading"});
    AdvertsContent c;
    c.hud = WidgetSet::read(adverts.object("hud"), {"WatchVideo", "FreeCashButton", "FreeCashMenuButton",
                                                    "FreeEnergyButton", "BankButton"});
    c.bank = PanelSpec::read(adverts.object("bank"), {"Box", "Heading", "BankCashButton", "BankEnergyButton",
                                                      "MediumRectangle", "CloseButton"});
    c.loading = PanelSpec::read(adverts.object("loading"), {"Label"});
    return c;
}

void buildAdverts(StoreContext& store) {
    const AdvertsContent& adverts = store.content.adverts;
    UiKit& ui = store.ui;
    GameObject& videos = ui.node("WatchVideo", store.hud, adverts.hud["WatchVideo"]);
    AdsCaller& caller = videos.addComponent<AdsCaller>();
    ui.button("FreeCashButton", videos, adverts.hud["FreeCashButton"], caller, "WatchVideoFreeCash");
    ui.button("FreeCashMenuButton", videos, adverts.hud["FreeCashMenuButton"], caller,
              "WatchVideoFreeCashMenu");
    ui.button("FreeEnergyButton", videos, adverts.hud["FreeEnergyButton"], caller, "WatchVideoFreeEnergy");

    PanelToggle& toggle = buildBank(store, videos);
    ui.button("BankButton", store.hud, adverts.hud["BankButton"], toggle, "Open");

    GameObject& overlay = ui.panel("AdLoading", store.canvas, adverts.loading.backdrop).gameObject();
    ui.text("Label", overlay, adverts.loading.widgets["Label"]);
    overlay.setActive(false);
    store.manager.adLoading = overlay;
}

}  // namespace cardgame
