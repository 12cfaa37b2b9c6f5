/*
 * Starts sounds on whichever backend is installed, turning a source and a clip into an AudioPlay
 * stamped with game time, real time and frame. The stored mute carries over to a new backend, and
 * voice ids keep counting across the change, so an id handed out for the old backend is not reused
 * on the new one.
 */
#include "platform/audio/AudioService.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

AudioService::AudioService(Runtime& runtime)
    : runtime_(runtime), backend_(std::make_unique<RecorderAudioBackend>()) {}

AudioService::~AudioService() = default;

void AudioService::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Null puts a fresh recorder in place, so backend_ can be used without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<RecorderAudioBackend>();
    backend_->setGlobalMute(muted_);
}

void AudioService::setMuted(bool muted) {
    muted_ = muted;
    backend_->setGlobalMute(muted);
}

VoiceId AudioService::play(const AudioSource& source, const AudioClip& clip, float volume, bool loop,
                           bool oneShot) {
    const VoiceId voice = nextVoice_++;
    const Clock& clock = runtime_.clock();
    AudioPlay play;
    play.clip = clip.name;
    play.clipLength = clip.length;
    play.source = source.gameObject().path();
    play.volume = volume;
    play.muted = source.mute();
    play.loop = loop;
    play.oneShot = oneShot;
    play.gameTime = clock.time();
    play.realTime = clock.realTime();
    play.frame = clock.frameCount();
    backend_->play(voice, play);
    return voice;
}

}  // namespace cardgame
