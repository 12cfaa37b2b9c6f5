#include "scenes/store/Hud.h"

#include "core/GameManager.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/store/StoreContext.h"

namespace cardgame {

namespace {

void buildCounters(StoreContext& store, bool portrait) {
    const HudContent& c = store.content.hud;
    const auto w = [&](std::string_view name) { return c.place(c.counters, name, portrait); };
    UiKit& ui = store.ui;
    GameObject& hud = store.hud;
    GameManager& manager = store.manager;
    const auto text = [&](const char* name) -> Text& {
        Text& made = ui.text(name, hud, w(name));
        made.outline = c.outline;
        return made;
    };
    ui.image("CashBack", hud, w("CashBack"));
    ui.image("CashIcon", hud, w("CashIcon")).raycastTarget = false;
    manager.CashTxt = text("CashTxt");
    ui.image("EnergyBack", hud, w("EnergyBack"));
    ui.image("EnergyIcon", hud, w("EnergyIcon")).raycastTarget = false;
    manager.energyTxt = text("energyTxt");

    ui.image("DayBack", hud, w("DayBack"));
    manager.DayTxt = text("DayTxt");
    manager.TimeTxt = text("TimeTxt");

    ui.image("LevelBack", hud, w("LevelBack"));
    manager.StoreLevelCounter = text("StoreLevelCounter");
    ui.image("StoreBarBack", hud, w("StoreBarBack"));
    Image& bar = ui.image("StoreFillBar", hud, w("StoreFillBar"));
    bar.raycastTarget = false;
    bar.setFillAmount(0);
    manager.StoreFillBar = Ref<Image>(bar);

    manager.ObjectiveTitleTxt = text("ObjectiveTitleTxt");
    manager.ObjectiveTxt = text("ObjectiveTxt");
    manager.DeliveryTime = text("DeliveryTime");
}

// Behind the HUD's settings button: the outside links and a close button.
void buildSettingsPanel(StoreContext& store, bool portrait) {
    const PanelSpec& spec = store.content.hud.settings;
    UiKit& ui = store.ui;
    GameManager& manager = store.manager;
    GameObject& panel = ui.panel("SettingPanel", store.canvas, spec.backdrop).gameObject();
    PanelToggle& toggle = manager.gameObject().addComponent<PanelToggle>();
    toggle.panel = panel;
    ui.button("SettingsButton", store.hud,
              store.content.hud.place(store.content.hud.buttons, "SettingsButton", portrait), toggle, "Open");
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

WidgetSpec HudContent::place(const WidgetSet& set, std::string_view name, bool portraitScreen) const {
    WidgetSpec spec = set[name];
    if (portraitScreen)
        if (const auto it = portrait.find(name); it != portrait.end()) spec.position = it->second;
    return spec;
}

HudContent readHudContent(const ContentNode& hud) {
    hud.allow({"canvas", "counters", "buttons", "outline", "portrait", "settings", "levelUp", "loading"});
    HudContent c;
    c.canvas = readCanvasSize(hud["canvas"]);
    c.counters =
        WidgetSet::read(hud.object("counters"),
                        {"CashBack", "CashIcon", "CashTxt", "EnergyBack", "EnergyIcon", "energyTxt",
                         "DayBack", "DayTxt", "TimeTxt", "LevelBack", "StoreLevelCounter", "StoreBarBack",
                         "StoreFillBar", "ObjectiveTitleTxt", "ObjectiveTxt", "DeliveryTime"});
    c.buttons = WidgetSet::read(hud.object("buttons"), {"HomeButton", "EndDayButton", "SettingsButton"});
    c.outline = hud.colour("outline");
    // Every counter and button has its portrait place: none is left where the landscape screen put it.
    const ContentNode portrait = hud.object("portrait");
    for (const char* section : {"counters", "buttons"})
        for (const std::string& name : hud.object(section).keys())
            c.portrait.emplace(name, portrait.vec2(name));
    for (const std::string& key : portrait.keys())
        if (!c.portrait.contains(key)) portrait[key].fail("is not a key this place can hold");
    c.settings = PanelSpec::read(hud.object("settings"),
                                 {"Box", "PrivacyButton", "MoreGamesButton", "RateUsButton", "CloseButton"});
    c.levelUp = PanelSpec::read(hud.object("levelUp"), {"Box", "Title", "OkButton"});
    c.loading = PanelSpec::read(hud.object("loading"), {"Label"});
    return c;
}

void buildHud(StoreContext& store) {
    // The store keeps the orientation it is entered in: landscape from the menu, portrait from the
    // puzzle's mode selection.
    const bool portrait = !store.runtime.service<ScreenOrientation>().landscape();
    const HudContent& c = store.content.hud;
    buildCounters(store, portrait);
    store.ui.button("HomeButton", store.hud, c.place(c.buttons, "HomeButton", portrait), store.manager,
                    "Mainmenu");
    // The day's summary binds it: the panel comes first, and closing it advances the day.
    store.ui.button("EndDayButton", store.hud, c.place(c.buttons, "EndDayButton", portrait));
    buildSettingsPanel(store, portrait);
    // The shop's screen, empty until the order desk fills it.
    store.manager.ShopPanel = store.ui.fill("ShopPanel", store.canvas);
    store.manager.ShopPanel->setActive(false);
    buildLevelUpPanel(store);
    buildLoadingPanel(store);
}

}  // namespace cardgame
