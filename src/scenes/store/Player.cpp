#include "scenes/store/Player.h"

#include "platform/scene/Camera.h"
#include "scenes/store/StoreContext.h"
#include "store/FirstPersonController.h"
#include "store/TouchJoystick.h"

namespace cardgame {

namespace {

void buildControls(StoreContext& store, FirstPersonController& controller) {
    const PlayerContent& player = store.content.player;
    UiKit& ui = store.ui;
    GameObject& controls = ui.fill("TouchControlls", store.hud);
    // The desk, the counter and full-screen panels hide the controls; walking and looking stop with them.
    controller.controls = controls;
    Image& look = ui.image("LookArea", controls, player.controls["LookArea"]);
    controller.lookArea = Ref<TouchLookArea>(look.gameObject().addComponent<TouchLookArea>());
    Image& stick = ui.image("Joystick", controls, player.controls["Joystick"]);
    ui.image("Knob", stick.gameObject(), player.controls["Knob"]).raycastTarget = false;
    TouchJoystick& joystick = stick.gameObject().addComponent<TouchJoystick>();
    joystick.radius = player.joystickRadius;
    controller.joystick = Ref<TouchJoystick>(joystick);
}

}  // namespace

PlayerContent readPlayerContent(const ContentNode& player) {
    player.allow({"start", "eyeHeight", "moveSpeed", "wallMargin", "lookDegreesPerPixel",
                  "turnDegreesPerSecond", "joystickRadius", "controls"});
    PlayerContent c;
    c.start = player.vec3("start");
    c.eyeHeight = player.real("eyeHeight", 0.5f, 3);
    c.moveSpeed = player.real("moveSpeed", 0.5f, 10);
    c.wallMargin = player.real("wallMargin", 0.1f, 2);
    c.lookDegreesPerPixel = player.real("lookDegreesPerPixel", 0.01f, 2);
    c.turnDegreesPerSecond = player.real("turnDegreesPerSecond", 10, 720);
    c.joystickRadius = player.real("joystickRadius", 10, 1000);
    c.controls = WidgetSet::read(player.object("controls"), {"LookArea", "Joystick", "Knob"});
    return c;
}

void buildPlayer(StoreContext& store) {
    const PlayerContent& player = store.content.player;
    const RoomContent& room = store.content.room;
    GameObject& body = store.runtime.createObject("Player");
    body.transform().setPosition(player.start);
    GameObject& head = store.runtime.createObject("Main Camera", &body);
    head.setTag(Camera::kMainTag);
    head.transform().setLocalPosition({0, player.eyeHeight, 0});
    head.addComponent<Camera>();

    FirstPersonController& controller = body.addComponent<FirstPersonController>();
    controller.head = head;
    controller.moveSpeed = player.moveSpeed;
    controller.lookDegreesPerPixel = player.lookDegreesPerPixel;
    controller.keyTurnDegrees = player.turnDegreesPerSecond;
    const float margin = player.wallMargin;
    controller.roomMin = {-room.width / 2 + margin, -room.depth / 2 + margin};
    controller.roomMax = {room.width / 2 - margin, room.depth / 2 - margin};
    buildControls(store, controller);
}

}  // namespace cardgame
