#include "platform/ui/PanelToggle.h"
#include "puzzle/GameManager_Nuts.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

namespace {

// The scene shows both switches on: each switch decides by the picture it currently shows, and the
// manager turns them off at start as the saved settings say.
Ref<Image> buildSwitchFace(const PuzzleContext& scene, GameObject& box, std::string name,
                           const WidgetSpec& spec, const Sprite& on, std::string operation) {
    Button& face = scene.ui.button(std::move(name), box, spec, *scene.manager, std::move(operation));
    face.gameObject().getComponent<Image>()->sprite = on;
    return face.gameObject().getComponent<Image>();
}

Ref<Image> buildSwitchLabel(const PuzzleContext& scene, GameObject& box, std::string name,
                            const WidgetSpec& spec) {
    Image& label = scene.ui.image(std::move(name), box, spec);
    label.sprite = scene.content.settings.on;
    label.raycastTarget = false;
    return Ref<Image>(label);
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
    manager.SoundBtn = buildSwitchFace(scene, box, "SoundBtn", c.sound, c.soundOn, "SoundButton");
    manager.SoundOnOff = buildSwitchLabel(scene, box, "SoundOnOff", c.soundState);
    manager.VibrationBtn =
        buildSwitchFace(scene, box, "VibrationBtn", c.vibration, c.vibrationOn, "VibrationButton");
    manager.VibrationOnOff = buildSwitchLabel(scene, box, "VibrationOnOff", c.vibrationState);
    scene.ui.button("MoreGamesButton", box, c.moreGames, manager, "MoreApps");
    scene.ui.button("RateUsButton", box, c.rateUs, manager, "RateUs");
    scene.ui.button("PrivacyButton", box, c.privacy, manager, "PrivacyOpen");
    scene.ui.button("CloseButton", box, c.close, toggle, "Close");
    settings.setActive(false);
}

}  // namespace cardgame
