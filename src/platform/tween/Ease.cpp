/*
 * Works out the flash ease and maps eases to and from their text names. The curve is computed from
 * progress alone and keeps no state. Both lookups scan one table, so a new ease needs an entry
 * there to have a name and to be found by it.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace cardgame::ease {
namespace {

const std::array<std::pair<Ease, std::string_view>, 20> kNames{{
    {Ease::Linear, "Linear"},           {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},         {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},         {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},   {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"}, {Ease::Flash, "Flash"},
}};

}  // namespace

float flash(float t, float flashes, float period) {
    if (t <= 0 || flashes <= 0) return 0;
    t = std::min(t, 1.0f);
    const float s = t * flashes;
    // A whole phase belongs to the leg it ends: s = 1 gives leg 1 and u = 1, the peak. With 2
    // flashes at t = 0.75, s is 1.5, leg is 2 and u is 0.5, so the wave is halfway back.
    const float leg = std::ceil(s);
    const float u = s - (leg - 1);
    const bool out = std::fmod(leg, 2.0f) == 1.0f;
    const float wave = out ? u : 1 - u;
    const float p = std::clamp(period, -1.0f, 1.0f);
    const float weight = p >= 0 ? 1 - p * t : 1 + p * (1 - t);
    return wave * weight;
}

std::string_view name(Ease ease) {
    for (const auto& [e, n] : kNames)
        if (e == ease) return n;
    return "?";
}

// The match is exact, including case.
std::optional<Ease> fromName(std::string_view name) {
    for (const auto& [e, n] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace cardgame::ease
