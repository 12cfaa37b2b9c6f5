#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    t.template base<Widget>();
    t.name("ParticleSystem");
    t.field("count", &ParticleSystem::count);
    t.field("rate", &ParticleSystem::rate);
    t.field("speed", &ParticleSystem::speed);
    t.field("lifetime", &ParticleSystem::lifetime);
    t.field("size", &ParticleSystem::size);
    t.field("gravity", &ParticleSystem::gravity);
    t.field("playOnEnable", &ParticleSystem::playOnEnable);
    t.operation("Play", &ParticleSystem::Play);
    t.operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::onEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::update() {
    const float dt = static_cast<float>(runtime().clock().deltaTime());
    step(dt);
    if (rate > 0) {
        owed_ += rate * dt;
        const int whole = static_cast<int>(owed_);
        owed_ -= static_cast<float>(whole);
        emit(whole);
    }
}

// A hidden effect shows nothing of its last burst when it is shown again.
void ParticleSystem::onDisable() {
    particles_.clear();
    owed_ = 0;
}

void ParticleSystem::emit(int n) {
    if (n <= 0 || lifetime <= 0) return;
    n = std::min(n, maxParticles);
    const size_t overflow = particles_.size() + static_cast<size_t>(n);
    if (overflow > static_cast<size_t>(maxParticles))
        particles_.erase(particles_.begin(),
                         particles_.begin() + static_cast<std::ptrdiff_t>(overflow - static_cast<size_t>(maxParticles)));
    for (int i = 0; i < n; ++i) {
        Particle p;
        const float angle = random_.range(0.0f, 6.2831853f);
        // Some slow, some fast, so a burst fills its disc instead of making a ring.
        const float v = speed * (0.35f + 0.65f * random_.value());
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * v;
        p.size = size * (0.6f + 0.4f * random_.value());
        p.colour = colour;
        for (int c = 0; c < 3; ++c)
            p.colour[c] = std::clamp(colour[c] + colourVariation[c] * random_.range(-1.0f, 1.0f), 0.0f, 1.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::step(float dt) {
    if (dt <= 0 || particles_.empty()) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

float ParticleSystem::remaining(const Particle& p) const {
    return lifetime > 0 ? std::clamp(1.0f - p.age / lifetime, 0.0f, 1.0f) : 0.0f;
}

}  // namespace cardgame
