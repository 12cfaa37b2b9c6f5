/*
 * Runs the mode selection screen. Each Load method swaps the main panel for the loading panel,
 * fills the bar and schedules a second method by name, which then loads the scene.
 */
#include "puzzle/ModeSelection.h"

#include "core/Prefs.h"
#include "platform/tween/TweenEngine.h"

namespace cardgame {

void ModeSelection::describe(TypeBuilder<ModeSelection>& t) {
    t.name("ModeSelection");
    t.field("LoadingPanel", &ModeSelection::LoadingPanel);
    t.field("MainPanel", &ModeSelection::MainPanel);
    t.field("fill_Img", &ModeSelection::fill_Img);
    t.field("MusicAudioSource", &ModeSelection::MusicAudioSource);
    t.field("BtnAudioSource", &ModeSelection::BtnAudioSource);
    // The delayed calls go by these names, so the strings passed to showLoading must match them.
    t.operation("LoadNutsScene", &ModeSelection::LoadNutsScene);
    t.operation("LoadScrewScene", &ModeSelection::LoadScrewScene);
    t.operation("LoadCubeScene", &ModeSelection::LoadCubeScene);
    t.operation("PlayBtnSound", &ModeSelection::PlayBtnSound);
    t.operation("NutsBolt", &ModeSelection::NutsBolt);
    t.operation("Screw", &ModeSelection::Screw);
    t.operation("Cube", &ModeSelection::Cube);
}

void ModeSelection::start() {
    // Replaces whatever the field held with the source on this same object.
    MusicAudioSource = getComponent<AudioSource>();
    // The setting runs against its name: 1 mutes and 0 lets sound play, as PlayBtnSound also reads
    // it.
    if (MusicAudioSource && readSetting(runtime(), keys::CanPlaySounds) == 1) MusicAudioSource->setVolume(0);
}

void ModeSelection::PlayBtnSound() {
    if (readSetting(runtime(), keys::CanPlaySounds) == 0 && BtnAudioSource) BtnAudioSource->play();
}

void ModeSelection::showLoading(const char* then) {
    PlayBtnSound();
    if (LoadingPanel) LoadingPanel->setActive(true);
    if (MainPanel) MainPanel->setActive(false);
    // The fill's 2 seconds and kLoadingTime are separate values; change both together, or the
    // scene loads before or after the bar is full.
    if (fill_Img)
        runtime().service<TweenEngine>().tweenFloat(fill_Img, &Image::fillAmount, &Image::setFillAmount, 1.0f,
                                                    2.0f);
    invoke(then, kLoadingTime);
}

void ModeSelection::LoadNutsScene() {
    showLoading("NutsBolt");
}
void ModeSelection::LoadScrewScene() {
    showLoading("Screw");
}
void ModeSelection::LoadCubeScene() {
    showLoading("Cube");
}

void ModeSelection::NutsBolt() {
    runtime().loadScene(2);
}
void ModeSelection::Screw() {
    runtime().loadScene(3);
}
void ModeSelection::Cube() {
    runtime().loadScene(4);
}

}  // namespace cardgame
