#include "platform/ui/PanelToggle.h"
#include "puzzle/GameManager_Nuts.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

namespace {

// One row per switch, and the row is the button: a press on its face, its name or its on/off picture
// flips it (the face and the picture are buttons of their own for the same operation, so a press on
// either is theirs). The scene shows both switches on: each switch decides by the picture it currently
// shows, and the manager turns them off at start as the saved settings say.
struct SwitchParts {
    Ref<Image> face, state;
};

SwitchParts buildSwitch(const PuzzleContext& scene, GameObject& box, const std::string& name,
                        const PuzzleContent::Settings::Switch& spec, const Sprite& on,
                        const std::string& operation) {
    UiKit& ui = scene.ui;
    GameManager_Nuts& manager = *scene.manager;
    Image& row = ui.image(name + "Row", box, spec.row);
    row.gameObject().addComponent<Button>().onClick.bind(manager, operation);
    Image& face = ui.image(name + "Btn", row.gameObject(), spec.face);
    face.sprite = on;
    face.gameObject().addComponent<Button>().onClick.bind(manager, operation);
    WidgetSpec icon = spec.face;
    icon.anchor = UiKit::kCentre;
    icon.position = {0, 0};
    icon.colour = {1, 1, 1, 1};
    ui.text("Icon", face.gameObject(), icon);
    ui.text("Label", row.gameObject(), spec.label);
    Image& state = ui.image(name + "OnOff", row.gameObject(), spec.state);
    state.sprite = scene.content.settings.on;
    state.gameObject().addComponent<Button>().onClick.bind(manager, operation);
    return {Ref<Image>(face), Ref<Image>(state)};
}

void setSwitchPictures(const PuzzleContent::Settings& c, GameManager_Nuts& manager) {
    manager.soundOn = c.soundOn;
    manager.soundOff = c.soundOff;
    manager.OnSP = c.on;
    manager.OffSp = c.off;
    manager.vibrationOn = c.vibrationOn;
    manager.vibrationOff = c.vibrationOff;
}

}  // namespace

void buildSettings(const PuzzleContext& scene) {
    const PuzzleContent::Settings& c = scene.content.settings;
    GameManager_Nuts& manager = *scene.manager;
    setSwitchPictures(c, manager);
    manager.PrivacyLink = scene.links.privacyPolicy;
    manager.MoreGames = scene.links.moreGames;
    manager.RateusLink = scene.links.rateUs;

    GameObject& settings = scene.ui.panel("SettingsPanel", *scene.canvas, c.colour).gameObject();
    PanelToggle& toggle = manager.gameObject().addComponent<PanelToggle>();
    toggle.panel = settings;
    scene.ui.button("SettingsButton", *manager.startPanel, c.open, toggle, "Open");
    GameObject& box = scene.ui.image("Box", settings, c.box).gameObject();
    scene.ui.text("Heading", box, c.heading);
    const SwitchParts sound = buildSwitch(scene, box, "Sound", c.sound, c.soundOn, "SoundButton");
    manager.SoundBtn = sound.face;
    manager.SoundOnOff = sound.state;
    const SwitchParts vibration =
        buildSwitch(scene, box, "Vibration", c.vibration, c.vibrationOn, "VibrationButton");
    manager.VibrationBtn = vibration.face;
    manager.VibrationOnOff = vibration.state;
    scene.ui.button("MoreGamesButton", box, c.moreGames, manager, "MoreApps");
    scene.ui.button("RateUsButton", box, c.rateUs, manager, "RateUs");
    scene.ui.button("PrivacyButton", box, c.privacy, manager, "PrivacyOpen");
    scene.ui.button("CloseButton", box, c.close, toggle, "Close");
    settings.setActive(false);
}

}  // namespace cardgame
