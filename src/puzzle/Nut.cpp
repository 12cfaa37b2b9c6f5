/*
 * Shows one of a piece's models and switches its spin, float animation, travel sound and landing
 * effect on request. start looks up the manager, the audio source and the spinner before it calls
 * EnableNut, which reads all three to choose between the wooden cube and a nut style. EnableNut
 * also fills cubeAnim, so CubeFloat does nothing until a cube has been shown.
 */
#include "puzzle/Nut.h"

#include "core/Prefs.h"
#include "puzzle/AutoMoveAndRotate.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/ParticleBurst.h"

namespace cardgame {

void Nut::describe(TypeBuilder<Nut>& t) {
    t.name("Nut");
    t.field("nutId", &Nut::nutId);
    t.field("rotation", &Nut::rotation);
    t.field("nutEffect", &Nut::nutEffect);
    t.field("nuts", &Nut::nuts);
    t.field("nutSound", &Nut::nutSound);
    t.field("cube_audio", [](const Nut& n) { return n.cube_audio.name; });
    t.field("gameManager_Nuts", &Nut::gameManager_Nuts);
    t.field("cubeAnim", &Nut::cubeAnim);
    t.operation("EnableNut", &Nut::EnableNut);
    t.operation("RotateNut", &Nut::RotateNut);
    t.operation("CubeFloat", &Nut::CubeFloat);
    t.operation("PlaySound", &Nut::PlaySound);
    t.operation("StopSound", &Nut::StopSound);
    t.operation("PlayNutEffectFx", &Nut::PlayNutEffectFx);
}

void Nut::start() {
    gameManager_Nuts = GameManager_Nuts::instance(runtime());
    nutSound = getComponent<AudioSource>();
    rotation = getComponent<AutoMoveAndRotate>();
    EnableNut();
}

bool Nut::cubeSeries() const {
    return gameManager_Nuts && gameManager_Nuts->isCube;
}

void Nut::EnableNut() {
    // Hiding every model first means a repeated call after a style change leaves at most one
    // showing.
    for (const auto& model : nuts)
        if (model) model->setActive(false);
    if (nuts.empty()) return;
    if (cubeSeries()) {
        if (rotation) rotation->isRotate = false;
        if (const Ref<GameObject>& cube = nuts.back()) {
            cube->setActive(true);
            cubeAnim = cube->getComponent<Animator>();
        }
        if (nutSound) {
            nutSound->setClip(cube_audio);
            nutSound->setLoop(false);
        }
        return;
    }
    const int style = readSetting(runtime(), keys::NutNo);
    // Style 2 still spins and style 3 stands still.
    if (rotation) rotation->isRotate = style < kSpinningModels;
    // The manager keeps the style within 0..7; anything else (a hand-edited save) shows the first.
    const size_t index =
        style >= 0 && style < static_cast<int>(nuts.size()) - 1 ? static_cast<size_t>(style) : 0;
    // With nine models the bound above is 8, so styles 0 to 7 pick their own model and 8, the
    // cube's slot, falls back to 0.
    if (nuts[index]) nuts[index]->setActive(true);
}

void Nut::RotateNut(bool en) {
    if (rotation) rotation->setEnabled(en);
}

void Nut::CubeFloat(bool en) {
    if (!cubeSeries() || !cubeAnim) return;
    cubeAnim->setEnabled(en);
    // Stopping the animator can leave the cube tilted in mid-float, so it is set upright again.
    if (!en && !nuts.empty() && nuts.back()) nuts.back()->transform().setLocalRotation(math::identity());
}

// The travel sound plays while its source is enabled.
void Nut::PlaySound() {
    if (nutSound) nutSound->setEnabled(true);
}

void Nut::StopSound() {
    if (nutSound) nutSound->setEnabled(false);
}

void Nut::PlayNutEffectFx() {
    if (!nutEffect) return;
    // The burst goes first because Play activates an inactive effect object, and the sound source
    // sits on that same object.
    if (Ref<ParticleBurst> burst = nutEffect->getComponent<ParticleBurst>()) burst->Play();
    if (Ref<AudioSource> sound = nutEffect->getComponent<AudioSource>()) sound->play();
}

}  // namespace cardgame
