#include "scenes/store/Interaction.h"

#include "platform/scene/Camera.h"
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
    const auto action = [&](const char* name, const char* operation) {
        return hidden(ui.button(name, hud, w[name], detect, operation));
    };
    detect.BoxPikBtn = action("BoxPikBtn", "PikBox");
    detect.shelfPikBtn = action("shelfPikBtn", "PikShelf");
    detect.SetPriceBtn = later("SetPriceBtn");
    detect.ItemPikBtn = action("ItemPikBtn", "PikItem");
    detect.ItemOpenBtn = action("ItemOpenBtn", "OpenItemBox");
    detect.BoxOpenBtn = action("BoxOpenBtn", "OpenBox");
    detect.BoxPlaceBtn = action("BoxPlaceBtn", "PlaceBoxItem");
    detect.BoxThrowBtn = action("BoxThrowBtn", "ThrowBox");
    detect.shelfPlaceBtn = action("shelfPlaceBtn", "PlaceShelf");
    detect.shelfRotateBtn = action("shelfRotateBtn", "RotateShelf");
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

// The count of what is left in the carried box, top centre, shown while a box is open.
void buildCounter(StoreContext& store) {
    const WidgetSet& w = store.content.interaction.counter;
    Image& holder = store.ui.image("BoxItemHolder", store.hud, w["BoxItemHolder"]);
    holder.raycastTarget = false;
    store.detect.ItemsCounter =
        Ref<Text>(store.ui.text("ItemsCounter", holder.gameObject(), w["ItemsCounter"]));
    holder.gameObject().setActive(false);
    store.detect.BoxItemHolder = holder.gameObject();
}

// The carried box and a product taken from a shelf sit under the eye, so they turn with the view; a
// carried shelf and its preview on the body, level whatever the view's tilt.
void buildCarryPoint(StoreContext& store) {
    const Ref<Camera> eye = Camera::main(store.runtime);
    if (!eye) return;
    GameObject& point = store.runtime.createObject("boxPikPos", &eye->gameObject());
    point.transform().setLocalPosition(store.content.interaction.carry);
    store.detect.boxPikPos = point;
    store.detect.ItemBoxParent = point;

    GameObject& body = *eye->transform().parent();
    const auto onBody = [&](const char* name, const Vec3& at) {
        GameObject& spot = store.runtime.createObject(name, &body);
        spot.transform().setLocalPosition(at);
        return Ref<GameObject>(spot);
    };
    store.detect.shelfPikPos = onBody("shelfPikPos", store.content.interaction.shelfCarry);
    store.detect.shelfDumyPos = onBody("shelfDumyPos", store.content.interaction.shelfPreview);
    // No shelf of this store is a vegetable shelf; one would stand where the others do.
    store.detect.vegieShelfPos = onBody("vegieShelfPos", store.content.interaction.shelfPreview);
}

}  // namespace

InteractionContent readInteractionContent(const ContentNode& interaction) {
    interaction.allow({"rayLength", "crosshair", "buttons", "notice", "carry", "shelfCarry", "shelfPreview",
                       "counter"});
    InteractionContent c;
    c.rayLength = interaction.real("rayLength", 1, 20);
    c.crosshair = WidgetSet::read(interaction.object("crosshair"), {"Crosshair", "Dot"});
    c.buttons = WidgetSet::read(
        interaction.object("buttons"),
        {"BoxPikBtn", "shelfPikBtn", "SetPriceBtn", "ItemPikBtn", "WallBtn", "FloorBtn", "BoxOpenBtn",
         "BoxPlaceBtn", "BoxThrowBtn", "shelfPlaceBtn", "shelfRotateBtn", "ItemOpenBtn"});
    c.notice = WidgetSet::read(interaction.object("notice"), {"placementNotify", "Label"});
    c.carry = interaction.vec3("carry");
    c.shelfCarry = interaction.vec3("shelfCarry");
    c.shelfPreview = interaction.vec3("shelfPreview");
    c.counter = WidgetSet::read(interaction.object("counter"), {"BoxItemHolder", "ItemsCounter"});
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
    buildCounter(store);
    buildCarryPoint(store);
}

}  // namespace cardgame
