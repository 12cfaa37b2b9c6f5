#include "scenes/StoreScene.h"

#include "core/AnimateCash.h"
#include "core/GameManager.h"
#include "core/StoreSession.h"
#include "platform/audio/AudioClips.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/scene/Camera.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/SceneContent.h"
#include "scenes/StoreAdverts.h"
#include "scenes/UiKit.h"
#include "store/FirstPersonController.h"
#include "store/TouchJoystick.h"

namespace cardgame {

namespace {

constexpr Vec4 kHudText{1, 1, 1, 1};
constexpr Vec4 kHudBack{0.05f, 0.07f, 0.12f, 0.65f};

GameObject& block(Runtime& runtime, GameObject& parent, std::string name, Vec3 centre, Vec3 size,
                  Vec4 colour) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(centre);
    object.transform().setLocalScale(size);
    object.addComponent<MeshRenderer>(MeshShape::Box, colour);
    return object;
}

// Floor, four walls and a door opening in the front wall, toward the street (+Z).
void buildRoom(Runtime& runtime, const SceneContent::Room& room) {
    GameObject& store = runtime.createObject("Store");
    const float w = room.width, d = room.depth, h = room.wallHeight, t = 0.2f;
    const Vec4 wall{0.86f, 0.82f, 0.74f, 1};
    block(runtime, store, "Floor", {0, -0.05f, 0}, {w, 0.1f, d}, {0.55f, 0.45f, 0.35f, 1});
    block(runtime, store, "BackWall", {0, h / 2, -d / 2}, {w, h, t}, wall);
    block(runtime, store, "LeftWall", {-w / 2, h / 2, 0}, {t, h, d}, wall);
    block(runtime, store, "RightWall", {w / 2, h / 2, 0}, {t, h, d}, wall);
    const float side = (w - room.doorWidth) / 2;
    block(runtime, store, "FrontWallLeft", {-(room.doorWidth + side) / 2, h / 2, d / 2}, {side, h, t}, wall);
    block(runtime, store, "FrontWallRight", {(room.doorWidth + side) / 2, h / 2, d / 2}, {side, h, t}, wall);
    block(runtime, store, "DoorLintel", {0, h - 0.4f, d / 2}, {room.doorWidth, 0.8f, t}, wall);
    block(runtime, store, "Street", {0, -0.06f, d / 2 + 4}, {w + 10, 0.1f, 8}, {0.35f, 0.36f, 0.38f, 1});

    GameObject& sun = runtime.createObject("Directional Light");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<Light>();
    runtime.createObject("Sky").addComponent<Sky>();
}

FirstPersonController& buildPlayer(Runtime& runtime, const SceneContent::Room& room) {
    GameObject& player = runtime.createObject("Player");
    player.transform().setPosition(room.playerStart);
    GameObject& head = runtime.createObject("Main Camera", &player);
    head.setTag(Camera::kMainTag);
    head.transform().setLocalPosition({0, room.eyeHeight, 0});
    head.addComponent<Camera>();
    FirstPersonController& controller = player.addComponent<FirstPersonController>();
    controller.head = head;
    controller.moveSpeed = room.moveSpeed;
    const float margin = 0.4f;
    controller.roomMin = {-room.width / 2 + margin, -room.depth / 2 + margin};
    controller.roomMax = {room.width / 2 - margin, room.depth / 2 - margin};
    return controller;
}

// Every cue is a source of its own with a clip of its own name, so each sounds different.
void buildCues(Runtime& runtime, GameManager& manager) {
    GameObject& sounds = runtime.createObject("Sounds", &manager.gameObject());
    AudioClips& clips = runtime.service<AudioClips>();
    for (const auto& [name, member] : GameManager::cues()) {
        GameObject& cue = runtime.createObject(name, &sounds);
        AudioSource& source = cue.addComponent<AudioSource>(clips.add(std::string("store/") + name, 0.6));
        manager.*member = Ref<AudioSource>(source);
    }
}

}  // namespace

void buildStoreScene(Runtime& runtime) {
    const SceneContent content = loadSceneContent();
    UiKit ui(runtime);

    buildRoom(runtime, content.room);
    FirstPersonController& controller = buildPlayer(runtime, content.room);

    GameObject& managerObject = runtime.createObject("GameManager");
    GameManager& manager = managerObject.addComponent<GameManager>();
    manager.PrivacyLink = content.links.privacyPolicy;
    manager.MoreGames = content.links.moreGames;
    manager.RateusLink = content.links.rateUs;
    buildCues(runtime, manager);
    managerObject.addComponent<StoreSession>();

    GameObject& canvas = ui.canvas("Canvas", {1920, 1080});
    GameObject& hud = ui.fill("HUD", canvas);

    // Movement and look controls, under everything else on the HUD.
    GameObject& controls = ui.fill("TouchControlls", hud);
    Image& look = ui.image("LookArea", controls, {0.75f, 0.5f}, {0, 0}, {960, 1080}, {0, 0, 0, 0});
    controller.lookArea = Ref<TouchLookArea>(look.gameObject().addComponent<TouchLookArea>());
    Image& stick =
        ui.image("Joystick", controls, UiKit::kBottomLeft, {80, 80}, {260, 260}, {1, 1, 1, 0.25f}, "circle");
    ui.image("Knob", stick.gameObject(), UiKit::kCentre, {0, 0}, {110, 110}, {1, 1, 1, 0.5f}, "circle")
        .raycastTarget = false;
    controller.joystick = Ref<TouchJoystick>(stick.gameObject().addComponent<TouchJoystick>());

    // Counters, centre-anchored so the fly-in layer reads their places in its own space.
    ui.image("CashBack", hud, UiKit::kCentre, {-760, 480}, {360, 80}, kHudBack);
    Image& cashIcon =
        ui.image("CashIcon", hud, UiKit::kCentre, {-900, 480}, {60, 60}, {1, 0.85f, 0.2f, 1}, "coin");
    cashIcon.raycastTarget = false;
    manager.CashTxt = ui.text("CashTxt", hud, UiKit::kCentre, {-740, 480}, {260, 70}, "$ 0.00", 40,
                              TextAlign::MiddleLeft, kHudText);
    ui.image("EnergyBack", hud, UiKit::kCentre, {-760, 390}, {360, 80}, kHudBack);
    Image& energyIcon =
        ui.image("EnergyIcon", hud, UiKit::kCentre, {-900, 390}, {60, 60}, {0.4f, 0.9f, 1, 1}, "energy");
    energyIcon.raycastTarget = false;
    manager.energyTxt = ui.text("energyTxt", hud, UiKit::kCentre, {-740, 390}, {260, 70}, "0", 40,
                                TextAlign::MiddleLeft, kHudText);

    ui.image("DayBack", hud, UiKit::kCentre, {0, 480}, {320, 80}, kHudBack);
    manager.DayTxt = ui.text("DayTxt", hud, UiKit::kCentre, {0, 480}, {300, 70}, "Day 01", 40,
                             TextAlign::MiddleCenter, kHudText);
    manager.TimeTxt = ui.text("TimeTxt", hud, UiKit::kCentre, {0, 415}, {300, 50}, "", 30,
                              TextAlign::MiddleCenter, {0.85f, 0.9f, 1, 1});

    ui.image("LevelBack", hud, UiKit::kCentre, {720, 470}, {420, 110}, kHudBack);
    manager.StoreLevelCounter = ui.text("StoreLevelCounter", hud, UiKit::kCentre, {720, 495}, {400, 50},
                                        "Store Level 1", 34, TextAlign::MiddleCenter, kHudText);
    ui.image("StoreBarBack", hud, UiKit::kCentre, {720, 445}, {360, 26}, {0.2f, 0.2f, 0.25f, 1});
    Image& bar = ui.image("StoreFillBar", hud, UiKit::kCentre, {720, 445}, {360, 26}, {0.3f, 0.85f, 0.4f, 1});
    bar.raycastTarget = false;
    bar.setFillAmount(0);
    manager.StoreFillBar = Ref<Image>(bar);

    manager.ObjectiveTitleTxt = ui.text("ObjectiveTitleTxt", hud, UiKit::kCentre, {-760, 300}, {360, 50}, "",
                                        30, TextAlign::MiddleLeft, kHudText);
    manager.ObjectiveTxt = ui.text("ObjectiveTxt", hud, UiKit::kCentre, {-760, 255}, {360, 50}, "", 26,
                                   TextAlign::MiddleLeft, kHudText);
    manager.DeliveryTime = ui.text("DeliveryTime", hud, UiKit::kCentre, {0, 360}, {300, 40}, "", 26,
                                   TextAlign::MiddleCenter, kHudText);

    // Controls: home, end of day, settings with the links.
    ui.button("HomeButton", hud, UiKit::kTopRight, {-30, -150}, {200, 80}, "Home", manager, "Mainmenu",
              {0.35f, 0.35f, 0.45f, 1});
    ui.button("EndDayButton", hud, UiKit::kTopRight, {-240, -150}, {200, 80}, "End day", manager, "UpdateDay",
              {0.55f, 0.4f, 0.2f, 1});
    Image& settings = ui.panel("SettingPanel", canvas, {0, 0, 0, 0.7f});
    PanelToggle& settingsToggle = managerObject.addComponent<PanelToggle>();
    settingsToggle.panel = settings.gameObject();
    ui.button("SettingsButton", hud, UiKit::kTopRight, {-450, -150}, {200, 80}, "Settings", settingsToggle,
              "Open", {0.35f, 0.35f, 0.45f, 1});
    Image& box =
        ui.image("Box", settings.gameObject(), UiKit::kCentre, {0, 0}, {800, 560}, {0.95f, 0.95f, 0.97f, 1});
    ui.button("PrivacyButton", box.gameObject(), UiKit::kCentre, {0, 160}, {480, 90}, "Privacy policy",
              manager, "PrivacyOpen");
    ui.button("MoreGamesButton", box.gameObject(), UiKit::kCentre, {0, 50}, {480, 90}, "More games", manager,
              "MoreApps");
    ui.button("RateUsButton", box.gameObject(), UiKit::kCentre, {0, -60}, {480, 90}, "Rate us", manager,
              "RateUs");
    ui.button("CloseButton", box.gameObject(), UiKit::kCentre, {0, -190}, {300, 90}, "Close", settingsToggle,
              "Close", {0.35f, 0.35f, 0.45f, 1});
    settings.gameObject().setActive(false);
    manager.SettingPanel = settings.gameObject();
    manager.ShopPanel = ui.fill("ShopPanel", canvas);
    manager.ShopPanel->setActive(false);

    Image& levelUp = ui.panel("levelUpPanel", canvas, {0, 0, 0, 0.6f});
    Image& levelBox = ui.image("Box", levelUp.gameObject(), UiKit::kCentre, {0, 0}, {760, 420},
                               {0.98f, 0.9f, 0.5f, 1}, "star");
    ui.text("Title", levelBox.gameObject(), UiKit::kCentre, {0, 80}, {700, 120}, "Level up!", 80,
            TextAlign::MiddleCenter, {0.3f, 0.2f, 0.05f, 1});
    PanelToggle& levelUpToggle = managerObject.addComponent<PanelToggle>();
    levelUpToggle.panel = levelUp.gameObject();
    ui.button("OkButton", levelBox.gameObject(), UiKit::kBottom, {0, 50}, {300, 100}, "OK", levelUpToggle,
              "Close");
    levelUp.gameObject().setActive(false);
    manager.levelUpPanel = levelUp.gameObject();

    Image& loading = ui.panel("LoadingPanel", canvas, {0.05f, 0.06f, 0.10f, 1});
    ui.text("Label", loading.gameObject(), UiKit::kCentre, {0, 0}, {1000, 120}, "Loading...", 72);
    loading.gameObject().setActive(false);
    manager.LoadingPanel = loading.gameObject();

    buildStoreAdverts(runtime, canvas, hud, manager);

    // The fly-in layer covers the screen over the HUD; copies start at its centre.
    GameObject& flyLayer = ui.fill("CashFlyLayer", canvas);
    AnimateCash& fly = flyLayer.addComponent<AnimateCash>();
    fly.CashOb = cashIcon.gameObject().getComponent<RectTransform>();
    fly.EnergyOb = energyIcon.gameObject().getComponent<RectTransform>();
    fly.TargetPos = manager.CashTxt->gameObject().getComponent<RectTransform>();
    fly.TargetEnergy = manager.energyTxt->gameObject().getComponent<RectTransform>();
}

}  // namespace cardgame
