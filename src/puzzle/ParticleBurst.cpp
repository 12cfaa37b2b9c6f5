/*
 * Throws an object's child pieces outward while shrinking them, then hides the object if asked to.
 * Activation and Play both lead to burst, which resets each piece, starts its tweens and schedules
 * Finish for when they end.
 */
#include "puzzle/ParticleBurst.h"

#include <cmath>

#include "platform/tween/TweenEngine.h"

namespace cardgame {

void ParticleBurst::describe(TypeBuilder<ParticleBurst>& t) {
    t.name("ParticleBurst");
    t.field("particles", &ParticleBurst::particles);
    t.field("duration", &ParticleBurst::duration);
    t.field("spread", &ParticleBurst::spread);
    t.field("hideWhenDone", &ParticleBurst::hideWhenDone);
    t.operation("Play", &ParticleBurst::Play);
    t.operation("Finish", &ParticleBurst::Finish);
}

void ParticleBurst::onEnable() {
    burst();
}

void ParticleBurst::Play() {
    if (!gameObject().activeSelf()) {
        gameObject().setActive(true);  // onEnable bursts
        // Falling through here would start and count the same burst twice.
        return;
    }
    burst();
}

void ParticleBurst::Finish() {
    cancelInvoke("Finish");
    if (hideWhenDone) gameObject().setActive(false);
}

void ParticleBurst::burst() {
    ++plays_;
    GameObject& parent = particles ? *particles : gameObject();
    const auto& pieces = parent.transform().children();
    // Scales are captured before the first shrink, since reading them after a finished burst would
    // give zero. Only a changed number of pieces causes a new capture.
    if (restScales_.size() != pieces.size()) {
        restScales_.clear();
        for (GameObject* piece : pieces) restScales_.push_back(piece->transform().localScale());
    }
    TweenEngine& tweens = runtime().service<TweenEngine>();
    const int n = static_cast<int>(pieces.size());
    for (int i = 0; i < n; ++i) {
        // Directions spread evenly over a sphere (the golden-angle spiral), the same every time.
        const float y = n == 1 ? 0.0f : 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        // For 4 pieces y runs 0.75, 0.25, -0.25, -0.75, and r is the ring's radius at that height,
        // about 0.66 for the first.
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float a = 2.39996323f * static_cast<float>(i);
        const Vec3 direction(r * std::cos(a), y, r * std::sin(a));
        Ref<GameObject> piece(pieces[static_cast<size_t>(i)]);
        tweens.killTweensOf(piece);
        piece->transform().setLocalPosition(Vec3(0));
        piece->transform().setLocalScale(restScales_[static_cast<size_t>(i)]);
        tweens.moveLocalTo(piece, direction * spread, duration);
        tweens.scaleTo(piece, Vec3(0), duration).setEase(Ease::InQuad);
    }
    // A replay at 0.4 s of a 0.6 s burst must end at 1.0 s, so the earlier timer is dropped.
    cancelInvoke("Finish");
    invoke("Finish", duration);
}

}  // namespace cardgame
