#include "puzzle/GameManager_Nuts.h"
#include "puzzle/PuzzleClips.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

GameManager_Nuts& buildManager(const PuzzleContext& scene) {
    GameObject& object = scene.runtime.createObject("GameManager_Nuts");
    GameManager_Nuts& manager = object.addComponent<GameManager_Nuts>();
    manager.isCube = scene.isCube;
    AudioSource& music =
        scene.runtime.createObject("Music", &object).addComponent<AudioSource>(scene.clips.music);
    music.setLoop(true);
    music.playOnAwake = true;
    // Until the sound switch is pressed, which sets volumes of its own.
    music.setVolume(scene.content.musicVolume);
    manager.MusicAudioSource = Ref<AudioSource>(music);
    manager.BtnAudioSource = Ref<AudioSource>(
        scene.runtime.createObject("BtnClick", &object).addComponent<AudioSource>(scene.clips.button));
    return manager;
}

}  // namespace cardgame
