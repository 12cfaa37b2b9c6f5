/*
 * Keeps the source's settings and, for sound in progress, one main voice and a list of one-shots.
 * Each voice carries the real time at which it ends, so whether it still sounds is worked out from
 * the clock and nothing reports back from the backend. Starting a clip passes canPlay and prunes
 * ended voices before AudioService is called; the id it returns is kept for later volume changes
 * and stops. Enabling may start the clip, and disabling ends everything.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioService.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_) {}

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.name("AudioSource");
    t.field("clip", [](const AudioSource& s) { return s.clip().name; });
    t.field("volume", [](const AudioSource& s) { return s.volume(); });
    t.field("mute", [](const AudioSource& s) { return s.mute(); });
    t.field("loop", [](const AudioSource& s) { return s.loop(); });
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("isPlaying", [](const AudioSource& s) { return s.isPlaying(); });
    t.operation("Play", &AudioSource::Play);
    t.operation("Stop", &AudioSource::Stop);
    t.operation("SetVolume", &AudioSource::SetVolume);
    t.operation("SetMute", &AudioSource::SetMute);
}

void AudioSource::setClip(AudioClip clip) {
    if (clip == clip_) return;
    // Stopped before main_ is emptied, because its id is needed to reach the backend.
    if (main_) stopVoice(*main_);
    main_.reset();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    prune();
    // After the prune an idle source has no voice to adjust, so the service is not looked up.
    if (!main_ && oneShots_.empty()) return;
    AudioService& audio = runtime().service<AudioService>();
    if (main_) audio.setVolume(main_->id, volume_, mute_);
    // Each one-shot keeps its own scale: with the source at 0.5, one started at scale 0.5 goes to
    // 0.25.
    for (const Voice& v : oneShots_) audio.setVolume(v.id, volume_ * v.scale, mute_);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    // The volume is unchanged; the call carries the new mute flag to the voices in progress.
    setVolume(volume_);
}

bool AudioSource::canPlay(const AudioClip& clip) {
    if (clip.empty()) return false;
    if (!isActiveAndEnabled()) {
        runtime().log().write("Cannot play a disabled audio source: " + gameObject().path());
        return false;
    }
    return true;
}

void AudioSource::play() {
    if (!canPlay(clip_)) return;
    if (main_) stopVoice(*main_);
    prune();
    const double now = runtime().clock().realTime();
    const VoiceId id = runtime().service<AudioService>().play(*this, clip_, volume_, loop_, false);
    main_ = Voice{id, now + clip_.length, loop_, 1.0f};
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
    if (!canPlay(clip)) return;
    prune();
    const float scale = std::max(volumeScale, 0.0f);
    const double now = runtime().clock().realTime();
    const VoiceId id = runtime().service<AudioService>().play(*this, clip, volume_ * scale, false, true);
    oneShots_.push_back({id, now + clip.length, false, scale});
}

void AudioSource::stop() {
    if (main_) stopVoice(*main_);
    for (const Voice& v : oneShots_) stopVoice(v);
    main_.reset();
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return (main_ && live(*main_)) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [this](const Voice& v) { return live(v); });
}

bool AudioSource::live(const Voice& voice) const {
    // The comparison is strict, so a clip of length 0 counts as over the moment it starts, unless
    // it loops.
    return voice.loop || runtime().clock().realTime() < voice.endsAt;
}

void AudioSource::prune() {
    if (main_ && !live(*main_)) main_.reset();
    std::erase_if(oneShots_, [this](const Voice& v) { return !live(v); });
}

void AudioSource::stopVoice(const Voice& voice) {
    // Only a voice still sounding needs stopping; the backend has let the others go.
    if (!live(voice)) return;
    // With no service found there is nothing to stop, and the callers still drop their voices.
    if (AudioService* audio = runtime().findService<AudioService>()) audio->stop(voice.id);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace cardgame
