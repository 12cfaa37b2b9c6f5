#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

class AutoMoveAndRotate;
class GameManager_Nuts;

// One piece of a puzzle stack: its kind, its models (the eight nut styles and, last, the wooden
// cube) of which one shows, its spin, its travel sound and its landing effect.
class Nut : public Component {
  public:
    int nutId = 0;
    Ref<AutoMoveAndRotate> rotation;
    Ref<GameObject> nutEffect;  // the landing effect; its object carries the landing sound
    std::vector<Ref<GameObject>> nuts;
    Ref<AudioSource> nutSound;
    AudioClip cube_audio;
    Ref<GameManager_Nuts> gameManager_Nuts;
    Ref<Animator> cubeAnim;

    static constexpr int kNutModels = 8;
    // Nut models below this number turn while they travel.
    static constexpr int kSpinningModels = 3;

    static void describe(TypeBuilder<Nut>& t);

    void start() override;

    void EnableNut();
    void RotateNut(bool en);
    void CubeFloat(bool en);
    void PlaySound();
    void StopSound();
    void PlayNutEffectFx();

  private:
    bool cubeSeries() const;
};

}  // namespace cardgame
