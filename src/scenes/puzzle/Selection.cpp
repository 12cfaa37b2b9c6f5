#include "platform/scene/Camera.h"
#include "puzzle/ModeSelection.h"
#include "puzzle/PuzzleClips.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

// The music is the audio source on the selection's own object, where ModeSelection looks for it.
ModeSelection& buildSelection(const ModeSelectionContext& screen) {
    GameObject& camera = screen.runtime.createObject("Main Camera");
    camera.setTag(Camera::kMainTag);
    camera.addComponent<Camera>();

    GameObject& object = screen.runtime.createObject("ModeSelection");
    AudioSource& music = object.addComponent<AudioSource>(screen.clips.music);
    music.setLoop(true);
    music.playOnAwake = true;
    ModeSelection& selection = object.addComponent<ModeSelection>();
    selection.BtnAudioSource = Ref<AudioSource>(
        screen.runtime.createObject("BtnClick", &object).addComponent<AudioSource>(screen.clips.button));
    return selection;
}

}  // namespace cardgame
