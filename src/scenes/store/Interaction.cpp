#include "scenes/store/Interaction.h"

#include "scenes/store/StoreContext.h"
#include "store/Customization.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

// Over the view's centre, seen on any background: a dark ring round a light dot. It never takes a
// press: a tap through it reaches the look area.
void buildCrosshair(StoreContext& store) {
    const WidgetSet& w = store.content.interaction.crosshair;
    Image& ring = store.ui.image("Crosshair", store.hud, w["Crosshair"]);
    ring.raycastTarget = false;
    store.ui.image("Dot", ring.gameObject(), w["Dot"]).raycastTarget = false;
}

Ref<GameObject> hidden(Button& button) {
    button.gameObject().setActive(false);
    return button.gameObject();
}

void buildButtons(StoreContext& store) {
    const WidgetSet& w = store.content.interaction.buttons;
    UiKit& ui = store.ui;
    GameObject& hud = store.hud;
    DetectCollision& detect = store.detect;
    const auto later = [&](const char* name) { return hidden(ui.button(name, hud, w[name])); };
    detect.BoxPikBtn = later("BoxPikBtn");
    detect.shelfPikBtn = later("shelfPikBtn");
    detect.SetPriceBtn = later("SetPriceBtn");
    detect.ItemPikBtn = later("ItemPikBtn");
    detect.BoxOpenBtn = later("BoxOpenBtn");
    detect.BoxPlaceBtn = later("BoxPlaceBtn");
    detect.BoxThrowBtn = later("BoxThrowBtn");
    detect.shelfPlaceBtn = later("shelfPlaceBtn");
    detect.shelfRotateBtn = later("shelfRotateBtn");
    // The room's looks: without them the aim has no wall or floor button to show.
    if (const Ref<Customization> looks = store.runtime.findObjectOfType<Customization>()) {
        detect.WallBtn = hidden(ui.button("WallBtn", hud, w["WallBtn"], *looks, "NextWallColour"));
        detect.FloorBtn = hidden(ui.button("FloorBtn", hud, w["FloorBtn"], *looks, "NextFloorTexture"));
    }
}

void buildNotice(StoreContext& store) {
    const WidgetSet& w = store.content.interaction.notice;
    Image& notice = store.ui.image("placementNotify", store.hud, w["placementNotify"]);
    notice.raycastTarget = false;
    store.ui.text("Label", notice.gameObject(), w["Label"]);
    notice.gameObject().setActive(false);
    store.detect.placementNotify = notice.gameObject();
}

}  // namespace

InteractionContent readInteractionContent(const ContentNode& interaction) {
    interaction.allow({"rayLength", "crosshair", "buttons", "notice"});
    InteractionContent c;
    c.rayLength = interaction.real("rayLength", 1, 20);
    c.crosshair = WidgetSet::read(interaction.object("crosshair"), {"Crosshair", "Dot"});
    c.buttons =
        WidgetSet::read(interaction.object("buttons"),
                        {"BoxPikBtn", "shelfPikBtn", "SetPriceBtn", "ItemPikBtn", "WallBtn", "FloorBtn",
                         "BoxOpenBtn", "BoxPlaceBtn", "BoxThrowBtn", "shelfPlaceBtn", "shelfRotateBtn"});
    c.notice = WidgetSet::read(interaction.object("notice"), {"placementNotify", "Label"});
    return c;
}

void buildInteraction(StoreContext& store) {
    DetectCollision& detect = store.detect;
    detect.RayLength = store.content.interaction.rayLength;
    detect.inGameScreen = store.hud;
    detect.TouchControlls = store.hud.transform().find("TouchControlls");
    buildCrosshair(store);
    buildButtons(store);
    buildNotice(store);
}

}  // namespace cardgame
