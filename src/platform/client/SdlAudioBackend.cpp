#include "platform/client/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/client/ClipSynth.h"

namespace cardgame::client {

namespace {

// SDL holds this same lock while it runs the callback, so nothing inside a DeviceLock scope
// overlaps mix(). Keep the scopes short, because the audio thread waits for them.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};

constexpr float kFullScale = 32767;

std::vector<int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * kFullScale));
    return pcm;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "cardgame: no sound (%s)\n", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioBackend::callback;
    // The backend does not exist yet; the callback only runs once the device is unpaused below.
    auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(0));
    want.userdata = backend.get();
    // The final 0 allows no format changes: SDL converts if the device differs, so mix() can count
    // on stereo floats at kSampleRate.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        std::fprintf(stderr, "cardgame: no sound (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->device_ = device;
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing ends the callbacks before the voices they read are destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const SdlAudioBackend::Samples> SdlAudioBackend::clip(const std::string& name, double length) {
    auto key = std::make_pair(name, length);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    auto samples = std::make_shared<const Samples>(toPcm16(synthesizeClip(name, length, kSampleRate)));
    clips_.emplace(std::move(key), samples);
    return samples;
}

void SdlAudioBackend::play(VoiceId voice, const AudioPlay& play) {
    auto samples = clip(play.clip, play.clipLength);  // made outside the lock: the mixer never waits on it
    // An empty looping voice would make mix() reset its position to 0 and still read past the end.
    if (samples->empty()) return;
    DeviceLock lock(device_);
    voices_.push_back({voice, std::move(samples), 0, play.volume, play.muted, play.loop});
}

void SdlAudioBackend::stop(VoiceId voice) {
    DeviceLock lock(device_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void SdlAudioBackend::setVolume(VoiceId voice, float volume, bool muted) {
    DeviceLock lock(device_);
    for (Voice& v : voices_)
        if (v.id == voice) {
            v.volume = volume;
            v.muted = muted;
        }
}

void SdlAudioBackend::setGlobalMute(bool muted) {
    DeviceLock lock(device_);
    globalMute_ = muted;
}

void SdlAudioBackend::setPaused(bool paused) {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

size_t SdlAudioBackend::voiceCount() const {
    DeviceLock lock(device_);
    return voices_.size();
}

void SdlAudioBackend::callback(void* self, uint8_t* stream, int bytes) {
    // A frame is two floats, 8 bytes, so 4096 bytes are 512 frames.
    static_cast<SdlAudioBackend*>(self)->mix(reinterpret_cast<float*>(stream),
                                             bytes / static_cast<int>(2 * sizeof(float)));
}

// Runs on SDL's audio thread with the device lock held.
void SdlAudioBackend::mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (Voice& v : voices_) {
        const Samples& s = *v.samples;
        const float gain = (v.muted || globalMute_) ? 0.0f : std::clamp(v.volume, 0.0f, 1.0f) / kFullScale;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= s.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            const float x = static_cast<float>(s[v.position++]) * gain;
            out[2 * i] += x;
            out[2 * i + 1] += x;
        }
    }
    // Voices that ran out go; silent ones keep their place so they come back where they would be.
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.samples->size(); });
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::tanh(out[i]);
}

}  // namespace cardgame::client
