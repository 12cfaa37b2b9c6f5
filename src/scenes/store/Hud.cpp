#include "scenes/store/Hud.h"

#include "core/GameManager.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/store/StoreContext.h"

namespace cardgame {

namespace {

void buildCounters(StoreContext& store) {
    const WidgetSet& w = store.content.hud.counters;
    UiKit& ui = store.ui;
    GameObject& hud = store.hud;
    GameManager& manager = store.manager;
    ui.image("CashBack", hud, w["CashBack"]);
    ui.image("CashIcon", hud, w["CashIcon"]).raycastTarget = false;
    manager.CashTxt = ui.text("CashTxt", hud, w["CashTxt"]);
    ui.image("EnergyBack", hud, w["EnergyBack"]);
    ui.image("EnergyIcon", hud, w["EnergyIcon"]).raycastTarget = false;
    manager.energyTxt = ui.text("energyTxt", hud, w["energyTxt"]);

    ui.image("DayBack", hud, w["DayBack"]);
    manager.DayTxt = ui.text("DayTxt", hud, w["DayTxt"]);
    manager.TimeTxt = ui.text("TimeTxt", hud, w["TimeTxt"]);

    ui.image("LevelBack", hud, w["LevelBack"]);
    manager.StoreLevelCounter = ui.text("StoreLevelCounter", hud, w["StoreLevelCounter"]);
    ui.image("StoreBarBack", hud, w["StoreBarBack"]);
    Image& bar = ui.image("StoreFillBar", hud, w["StoreFillBar"]);
    bar.raycastTarget = false;
    bar.setFillAmount(0);
    manager.StoreFillBar = Ref<Image>(bar);

    manager.ObjectiveTitleTxt = ui.text("ObjectiveTitleTxt", hud, w["ObjectiveTitleTxt"]);
    manager.ObjectiveTxt = ui.text("ObjectiveTxt", hud, w["ObjectiveTxt"]);
    manager.DeliveryTime = ui.text("DeliveryTime", hud, w["DeliveryTime"]);
}

// Behind the HUD's settings button: the outside links and a close button.
void buildSettingsPanel(StoreContext& store) {
    const PanelSpec& spec = store.content.hud.settings;
    UiKit& ui = store.ui;
    GameManager& manager = store.manager;
    GameObject& panel = ui.panel("SettingPanel", store.canvas, spec.backdrop).gameObject();
    PanelToggle& toggle = manager.gameObject().addComponent<PanelToggle>();
    toggle.panel = panel;
    ui.button("SettingsButton", store.hud, store.content.hud.buttons["SettingsButton"], toggle, "Open");
    GameObject& box = ui.image("Box", panel, spec.widgets["Box"]).gameObject();
    ui.button("PrivacyButton", box, spec.widgets["PrivacyButton"], manager, "PrivacyOpen");
    ui.button("MoreGamesButton", box, spec.widgets["MoreGamesButton"], manager, "MoreApps");
    ui.button("RateUsButton", box, spec.widgets["RateUsButton"], manager, "RateUs");
    ui.button("CloseButton", box, spec.widgets["CloseButton"], toggle, "Close");
    panel.setActive(false);
    manager.SettingPanel = panel;
}

// Shown when the store level rises; its OK button closes it.
void buildLevelUpPanel(StoreContext& store) {
    const PanelSpec& spec = store.content.hud.levelUp;
    UiKit& ui = store.ui;
    GameObject& panel = ui.panel("levelUpPanel", store.canvas, spec.backdrop).gameObject();
    GameObject& box = ui.image("Box", panel, spec.widgets["Box"]).gameObject();
    ui.text("Title", box, spec.widgets["Title"]);
    PanelToggle& toggle = store.manager.gameObject().addComponent<PanelToggle>();
    toggle.panel = panel;
    ui.button("OkButton", box, spec.widgets["OkButton"], toggle, "Close");
    panel.setActive(false);
    store.manager.levelUpPanel = panel;
}

// Covers the screen while the menu loads.
void buildLoadingPanel(StoreContext& store) {
    const PanelSpec& spec = store.content.hud.loading;
    GameObject& panel = store.ui.panel("LoadingPanel", store.canvas, spec.backdrop).gameObject();
    store.ui.text("Label", panel, spec.widgets["Label"]);
    panel.setActive(false);
    store.manager.LoadingPanel = panel;
}

}  // namespace

HudContent readHudContent(const ContentNode& hud) {
    hud.allow({"canvas", "counters", "buttons", "settings", "levelUp", "loading"});
    HudContent c;
    c.canvas = readCanvasSize(hud["canvas"]);
    c.counters =
        WidgetSet::read(hud.object("counters"),
                        {"CashBack", "CashIcon", "CashTxt", "EnergyBack", "EnergyIcon", "energyTxt",
                         "DayBack", "DayTxt", "TimeTxt", "LevelBack", "StoreLevelCounter", "StoreBarBack",
                         "StoreFillBar", "ObjectiveTitleTxt", "ObjectiveTxt", "DeliveryTime"});
    c.buttons = WidgetSet::read(hud.object("buttons"), {"HomeButton", "EndDayButton", "SettingsButton"});
    c.settings = PanelSpec::read(hud.object("settings"),
                                 {"Box", "PrivacyButton", "MoreGamesButton", "RateUsButton", "CloseButton"});
    c.levelUp = PanelSpec::read(hud.object("levelUp"), {"Box", "Title", "OkButton"});
    c.loading = PanelSpec::read(hud.object("loading"), {"Label"});
    return c;
}

void buildHud(StoreContext& store) {
    buildCounters(store);
    const WidgetSet& buttons = store.content.hud.buttons;
    store.ui.button("HomeButton", store.hud, buttons["HomeButton"], store.manager, "Mainmenu");
    store.ui.button("EndDayButton", store.hud, buttons["EndDayButton"], store.manager, "UpdateDay");
    buildSettingsPanel(store);
    // The shop's screen, empty until the order desk fills it.
    store.manager.ShopPanel = store.ui.fill("ShopPanel", store.canvas);
    store.manager.ShopPanel->setActive(false);
    buildLevelUpPanel(store);
    buildLoadingPanel(store);
}

}  // namespace cardgame
