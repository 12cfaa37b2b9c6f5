/*
 * Makes a sound for a clip from its name and length alone, reading no audio file. recipeFor picks
 * a kind of sound from words in the name; synthesizeClip settles the duration, draws pitch and
 * timbre from dice seeded by the name's hash and fills a single-channel buffer for that recipe.
 * The order of the dice draws is part of the result: an extra draw in the middle changes the later
 * choices and so the sound of existing names.
 */
#include "platform/client/ClipSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/render/TexturePainter.h"

namespace cardgame::client {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Longest sound made for one clip; a longer looping clip repeats it.
constexpr double kMaxSeconds = 8;

bool has(const std::string& lower, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

// Deterministic noise and choices from the name's hash.
class Dice {
  public:
    // The state must not be zero, since shifts and xors would keep it zero for good; setting the
    // lowest bit rules that out.
    explicit Dice(uint64_t seed) : state_(seed | 1) {}
    double unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        // The top 53 bits are what a double holds exactly, giving values from 0 up to but not
        // including 1.
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
    }
    int pick(int count) { return std::min(count - 1, static_cast<int>(unit() * count)); }

  private:
    uint64_t state_;
};

// A note of the major pentatonic scale, `step` steps above `base` Hz.
double pentatonic(double base, int step) {
    static constexpr int kSemitones[] = {0, 2, 4, 7, 9};
    const int octave = step / 5;
    // Step 7 is one octave plus entry 2, so 12 + 4 = 16 semitones, about 2.52 times the base.
    // Steps must not be negative, as they index the table.
    return base * std::pow(2.0, octave + kSemitones[step % 5] / 12.0);
}

double wave(int shape, double phase) {
    const double s = std::sin(phase);
    switch (shape) {
        case 1:
            return 0.6 * s + 0.25 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase);  // reedy
        case 2:
            return std::asin(s) * 2 / std::numbers::pi;  // triangle
        default:
            return s;
    }
}

}  // namespace

SoundRecipe recipeFor(std::string_view clipName) {
    std::string lower(clipName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The first match wins, and words also match inside longer ones: "Window open" becomes a
    // Fanfare through "win" before the Whoosh words are tried.
    if (has(lower, {"music", "bgm", "theme", "ambient", "loop"})) return SoundRecipe::Pad;
    if (has(lower, {"click", "btn", "button", "tap", "pop"})) return SoundRecipe::Click;
    if (has(lower, {"win", "complete", "success", "level", "unlock"})) return SoundRecipe::Fanfare;
    if (has(lower, {"error", "fail", "wrong", "lose", "deny"})) return SoundRecipe::Buzz;
    if (has(lower, {"coin", "cash", "money", "buy", "sell", "pay", "reward", "scan"}))
        return SoundRecipe::Chime;
    if (has(lower, {"whoosh", "throw", "swipe", "door", "open", "close", "fly", "slide"}))
        return SoundRecipe::Whoosh;
    if (has(lower, {"step", "foot", "drop", "place", "put"})) return SoundRecipe::Thud;
    return SoundRecipe::Tone;
}

std::vector<float> synthesizeClip(std::string_view clipName, double length, int sampleRate) {
    const SoundRecipe recipe = recipeFor(clipName);
    Dice dice(nameHash(clipName));
    const double rate = sampleRate;

    double seconds = 0;
    switch (recipe) {
        case SoundRecipe::Click:
            seconds = 0.05 + 0.04 * dice.unit();
            break;
        case SoundRecipe::Chime:
            seconds = 0.45;
            break;
        case SoundRecipe::Fanfare:
            seconds = 0.9;
            break;
        case SoundRecipe::Buzz:
            seconds = 0.35;
            break;
        case SoundRecipe::Whoosh:
            seconds = 0.3 + 0.2 * dice.unit();
            break;
        case SoundRecipe::Thud:
            seconds = 0.15;
            break;
        case SoundRecipe::Pad:
            seconds = 4;
            break;
        case SoundRecipe::Tone:
            seconds = 0.25;
            break;
    }
    // Pads fill their clip; short cues keep their own length within a clip that names one.
    if (length > 0) seconds = recipe == SoundRecipe::Pad ? length : std::min(seconds, length);
    // Comes last, so it bounds the clip's own length too: a pad of 30 seconds is made as 8, and a
    // clip of 0.01 as 0.02.
    seconds = std::clamp(seconds, 0.02, kMaxSeconds);
    const size_t count = static_cast<size_t>(seconds * rate);
    // Starts as zeros, which the recipes that add notes together rely on.
    std::vector<float> out(count);

    const double base = 220 * std::pow(2.0, dice.pick(12) / 12.0);
    const int shape = dice.pick(3);
    auto sample = [&](size_t i) { return static_cast<double>(i) / rate; };

    switch (recipe) {
        case SoundRecipe::Click: {
            const double pitch = 1800 + 2400 * dice.unit();
            for (size_t i = 0; i < count; ++i) {
                const double t = sample(i), env = std::exp(-t * 90);
                out[i] = static_cast<float>(
                    env * (0.6 * std::sin(kTwoPi * pitch * t) + 0.4 * (dice.unit() * 2 - 1)));
            }
            break;
        }
        case SoundRecipe::Chime:
        case SoundRecipe::Fanfare: {
            // Notes one after another, each a bell: a partial an octave and a fifth up that dies first.
            const int notes = recipe == SoundRecipe::Chime ? 2 : 4;
            // The last note gets 2.5 gaps to ring out. A chime of 0.45 seconds has a gap of about
            // 0.129, and a fanfare of 0.9 seconds one of about 0.164.
            const double gap = seconds / (notes + 1.5);
            const int first = 5 + dice.pick(5);
            for (int n = 0; n < notes; ++n) {
                // The stride is drawn anew for each note, so the tune need not rise throughout:
                // offsets of 2 * 2 = 4 and then 3 * 1 = 3 are possible.
                const double f = pentatonic(base, first + n * (1 + dice.pick(2)));
                const size_t start = static_cast<size_t>(n * gap * rate);
                for (size_t i = start; i < count; ++i) {
                    const double t = sample(i - start);
                    const double v = std::exp(-t * 7) * std::sin(kTwoPi * f * t) +
                                     0.3 * std::exp(-t * 16) * std::sin(kTwoPi * f * 3 * t);
                    out[i] += static_cast<float>(0.45 * v);
                }
            }
            break;
        }
        case SoundRecipe::Buzz: {
            for (size_t i = 0; i < count; ++i) {
                // Because the changing f is multiplied by t, the pitch heard falls twice as fast
                // as f: it ends at 0.4 of its start when f is at 0.7.
                const double t = sample(i), f = base * 0.5 * (1 - 0.3 * t / seconds);
                const double square = std::sin(kTwoPi * f * t) > 0 ? 1 : -1;
                // Fades in over 5 ms and out over the last 50 ms, which softens the clicks a
                // square wave would make at its ends.
                out[i] = static_cast<float>(0.35 * square * std::min(1.0, (seconds - t) * 20) *
                                            std::min(1.0, t * 200));
            }
            break;
        }
        case SoundRecipe::Whoosh: {
            // Noise through a one-pole low-pass whose opening rises and falls.
            double low = 0;
            for (size_t i = 0; i < count; ++i) {
                const double t = sample(i), shapeEnv = std::sin(std::numbers::pi * t / seconds);
                const double cutoff = 0.02 + 0.25 * shapeEnv;
                // The opening stays between 0.02 and 0.27. Small values let only slow changes
                // through, and below 1 the filter does not overshoot its input.
                low += cutoff * ((dice.unit() * 2 - 1) - low);
                out[i] = static_cast<float>(1.6 * low * shapeEnv);
            }
            break;
        }
        case SoundRecipe::Thud: {
            const double f0 = 90 + 60 * dice.unit();
            double phase = 0;
            for (size_t i = 0; i < count; ++i) {
                const double t = sample(i);
                // The phase is summed sample by sample because the frequency changes: it starts at
                // three times f0 and sinks towards f0 without a jump in the wave.
                phase += kTwoPi * f0 * (1 + 2 * std::exp(-t * 40)) / rate;
                out[i] = static_cast<float>(0.8 * std::exp(-t * 25) * std::sin(phase));
            }
            break;
        }
        case SoundRecipe::Pad: {
            // A soft chord whose partials fit whole cycles into the clip, so the loop has no seam.
            const int root = dice.pick(5);
            const double notes[] = {pentatonic(base * 0.5, root), pentatonic(base * 0.5, root + 2),
                                    pentatonic(base * 0.5, root + 4)};
            for (double f : notes) {
                // A note of 138.6 Hz over 4 seconds makes 554.4 cycles; rounded to 554 it becomes
                // 138.5 Hz and ends where it began. Very short clips still get one cycle.
                const double cycles = std::max(1.0, std::round(f * seconds));
                const double fitted = cycles / seconds;
                const double wobble = std::max(1.0, std::round(0.5 * seconds)) / seconds;
                for (size_t i = 0; i < count; ++i) {
                    const double t = sample(i);
                    out[i] += static_cast<float>(0.12 * wave(shape, kTwoPi * fitted * t) *
                                                 (0.75 + 0.25 * std::sin(kTwoPi * wobble * t)));
                }
            }
            break;
        }
        case SoundRecipe::Tone: {
            const double f = pentatonic(base, 3 + dice.pick(8));
            for (size_t i = 0; i < count; ++i) {
                const double t = sample(i);
                // Rises in about 3 ms, decays, and closes over the last 17 ms, so a tone cut short
                // by its clip still fades to silence.
                const double env =
                    std::min(1.0, t * 300) * std::exp(-t * 9) * std::min(1.0, (seconds - t) * 60);
                out[i] = static_cast<float>(0.5 * env * wave(shape, kTwoPi * f * t));
            }
            break;
        }
    }
    // Overlapping bell notes can add up past full scale, so the limit is applied once to the
    // finished sum.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

}  // namespace cardgame::client
