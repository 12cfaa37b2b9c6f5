/*
 * Tests how a clip name selects a recipe and what samples are synthesised from that name. The
 * functions are called directly with a length in seconds and a sample rate, so the tests need no
 * audio device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/client/ClipSynth.h"

namespace cardgame::client {
namespace {

constexpr int kRate = 48000;

TEST(ClipSynth, NamesPickTheirRecipe) {
    const std::pair<const char*, SoundRecipe> cases[] = {
        {"BtnClickFx", SoundRecipe::Click},      {"CashRegister", SoundRecipe::Chime},
        {"LevelComplete", SoundRecipe::Fanfare}, {"WrongMove", SoundRecipe::Buzz},
        {"DoorOpen", SoundRecipe::Whoosh},       {"BoxDrop", SoundRecipe::Thud},
        {"StoreMusic", SoundRecipe::Pad},        {"Customer hello", SoundRecipe::Tone},
    };
    for (const auto& [name, recipe] : cases) EXPECT_EQ(recipeFor(name), recipe) << name;
}

TEST(ClipSynth, EveryCueIsAudibleBoundedAndItsOwn) {
    const std::string names[] = {"BtnClickFx", "TabClick",      "CoinFx", "CashFx",
                                 "Win",        "LevelComplete", "Error",  "Whoosh",
                                 "Footstep",   "Menu music",    "Pickup", "Scan beep"};
    std::vector<std::vector<float>> made;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const std::vector<float> s = synthesizeClip(name, 0, kRate);
        // At 48000 samples a second this asks for more than 480 samples, or 10 ms, even though the
        // requested length is 0.
        ASSERT_GT(s.size(), static_cast<size_t>(kRate / 100));
        // Exact equality of two runs means the samples may depend only on the arguments.
        EXPECT_EQ(s, synthesizeClip(name, 0, kRate));
        float peak = 0;
        for (float x : s) {
            ASSERT_LE(std::abs(x), 1.0f);
            peak = std::max(peak, std::abs(x));
        }
        EXPECT_GT(peak, 0.1f) << "too quiet to hear";
        // Each clip is compared with all earlier ones, so two names that share a recipe must still
        // sound different.
        for (const auto& other : made) EXPECT_NE(s, other);
        made.push_back(s);
    }
}

TEST(ClipSynth, ShortCuesFitTheirClipAndPadsLoopWithoutAClick) {
    // A fifth of a second allows at most 9600 samples; the pad below must instead fill its 3
    // seconds exactly, with 144000.
    EXPECT_LE(synthesizeClip("LevelComplete", 0.2, kRate).size(), static_cast<size_t>(0.2 * kRate));
    const std::vector<float> pad = synthesizeClip("Store music", 3, kRate);
    ASSERT_EQ(pad.size(), static_cast<size_t>(3 * kRate));
    // Whole cycles: the last sample leads into the first as any two neighbours do.
    EXPECT_LT(std::abs(pad.back() - pad.front()), 0.02f);
}

}  // namespace
}  // namespace cardgame::client
