#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <tweeny/easing.h>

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

// The flash ease. The value runs back and forth between the start (0) and the end (1) in straight
// legs: with n = flashes, progress t is at phase s = t * n, in leg k = ceil(s) at u = s - (k - 1);
// odd legs go out (u), even legs come back (1 - u). A whole even number of flashes ends on the
// start value, an odd one on the end value, and a fraction stops part of the way: 1.70158 flashes
// end at 1 - 0.70158 = 0.29842. The period p in [-1, 1] scales the legs over time: 0 keeps every
// flash whole, p > 0 fades them as time goes (weight 1 - p * t), p < 0 starts them weak and brings
// them to full strength by the end (weight 1 + p * (1 - t)).
float flash(float t, float flashes, float period);

// Share of the way at progress t (clamped to [0, 1]). `flashes` and `flashPeriod` shape Flash only.
// Inline: every tween in flight runs it every frame.
[[gnu::always_inline]] inline float evaluate(Ease ease, float t, float flashes = kDefaultFlashes,
                                             float flashPeriod = 0) {
    using E = tweeny::easing;
    if (ease == Ease::Flash) return flash(t, flashes, flashPeriod);
    // The ends are exact, whatever rounding the curves have there.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return E::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InSine:
            return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine:
            return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack:
            return E::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return E::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack:
            return E::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InElastic:
            return E::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic:
            return E::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic:
            return E::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce:
            return E::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce:
            return E::bounceInOut.run(t, 0.0f, 1.0f);
        case Ease::Flash:
            break;
    }
    return t;
}

std::string_view name(Ease ease);
// The ease named as in `name` ("OutQuad"); none for an unknown name.
std::optional<Ease> fromName(std::string_view name);

}  // namespace ease
}  // namespace cardgame
