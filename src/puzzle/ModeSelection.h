#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"

namespace cardgame {

// The puzzle's mode selection screen: three series buttons, each loading its scene behind a
// two-second loading bar.
class ModeSelection : public Component {
  public:
    Ref<GameObject> LoadingPanel;
    Ref<GameObject> MainPanel;
    Ref<Image> fill_Img;
    Ref<AudioSource> MusicAudioSource;
    Ref<AudioSource> BtnAudioSource;

    static constexpr double kLoadingTime = 2;

    static void describe(TypeBuilder<ModeSelection>& t);

    void start() override;

    void LoadNutsScene();
    void LoadScrewScene();
    void LoadCubeScene();
    void PlayBtnSound();

    // The delayed scene loads, by name.
    void NutsBolt();
    void Screw();
    void Cube();

  private:
    void showLoading(const char* then);
};

}  // namespace cardgame
