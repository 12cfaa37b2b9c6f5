#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/ui/Widget.h"

namespace cardgame {

// Bursts of small square particles on a canvas, at the centre of its object's rectangle. Each `emit`
// throws `count` particles outward in random directions at up to `speed` canvas units a second; they
// fall with `gravity` (canvas units a second squared, downward on the screen), shrink and fade over
// `lifetime` seconds, then vanish. The motion is stepped in the frame, headless as well; the client
// only draws `particles()`. With `playOnEnable` every activation of the object bursts once, so an
// effect object that a scene shows and hides plays each time it is shown.
//
// The directions come from the system's own random source, so effects never change the game's draws.
class ParticleSystem : public Widget {
  public:
    struct Particle {
        Vec2 position{0};  // canvas units from the rectangle's centre, y up
        Vec2 velocity{0};
        float age = 0;
        float size = 0;  // at birth; drawn as size * (1 - age / lifetime)
        Vec4 colour{1};
    };

    int count = 24;             // particles per burst when none are named
    float rate = 0;             // particles a second thrown while enabled, besides the bursts
    float speed = 300;          // fastest launch, canvas units a second
    float lifetime = 1.0f;      // seconds
    Vec4 colourVariation{0};    // each particle's colour differs from `colour` by up to this, per channel
    float size = 14;            // canvas units
    float gravity = 0;          // canvas units a second squared, pulling down the screen
    bool playOnEnable = true;
    int maxParticles = 512;     // a burst beyond this drops its oldest particles

    // The particles' colour is the widget's `colour`.
    ParticleSystem() {
        raycastTarget = false;
        colour = {1, 0.85f, 0.3f, 1};
    }

    static void describe(TypeBuilder<ParticleSystem>& t);

    void onEnable() override;
    void update() override;
    void onDisable() override;

    // Throws `n` particles (none when n is 0 or less).
    void emit(int n);
    // A burst of `count`.
    void Play() { emit(count); }
    void Clear() { particles_.clear(); }

    // Steps every particle by `dt` seconds and drops the ones past their lifetime. The frame calls it
    // with the frame's time.
    void step(float dt);

    const std::vector<Particle>& particles() const { return particles_; }
    bool alive() const { return !particles_.empty(); }
    // Fraction of its life a particle has left, 1 at birth.
    float remaining(const Particle& p) const;

    void seed(uint64_t s) { random_.seed(s); }

  private:
    std::vector<Particle> particles_;
    float owed_ = 0;  // the part of a particle `rate` has built up
    Random random_{0xf1a5e};
};

}  // namespace cardgame
