#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cardgame {

// How a tween's progress (0 to 1 over its duration) maps to the share of the way from its start
// value to its end value. Every ease but Flash maps 0 to 0 and 1 to 1; back and elastic overshoot
// on the way.
enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
};

namespace ease {

// Overshoot of the back eases.
inline constexpr float kBackOvershoot = 1.70158f;
// A flash left at its default settings takes the back overshoot as its number of flashes, so it
// stops about 30% of the way to its end value.
inline constexpr float kDefaultFlashes = kBackOvershoot;

// Share of the way at progress t (clamped to [0, 1]). `flashes` and `flashPeriod` shape Flash only.
float evaluate(Ease ease, float t, float flashes = kDefaultFlashes, float flashPeriod = 0);

// The flash ease. The value runs back and forth between the start (0) and the end (1) in straight
// legs: with n = flashes, progress t is at phase s = t * n, in leg k = ceil(s) at u = s - (k - 1);
// odd legs go out (u), even legs come back (1 - u). A whole even number of flashes ends on the
// start value, an odd one on the end value, and a fraction stops part of the way: 1.70158 flashes
// end at 1 - 0.70158 = 0.29842. The period p in [-1, 1] scales the legs over time: 0 keeps every
// flash whole, p > 0 fades them as time goes (weight 1 - p * t), p < 0 starts them weak and brings
// them to full strength by the end (weight 1 + p * (1 - t)).
float flash(float t, float flashes, float period);

std::string_view name(Ease ease);
// The ease named as in `name` ("OutQuad"); none for an unknown name.
std::optional<Ease> fromName(std::string_view name);

}  // namespace ease
}  // namespace cardgame
