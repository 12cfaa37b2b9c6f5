#include "scenes/ParticleSpec.h"

#include "platform/fx/ParticleSystem.h"

namespace cardgame {

ParticleSpec ParticleSpec::read(const ContentNode& node) {
    node.allow({"count", "rate", "speed", "lifetime", "size", "gravity", "colour"});
    ParticleSpec p;
    p.count = node.integer("count", 0, 500);
    p.rate = node.real("rate", 0, 1000, 0);
    p.speed = node.real("speed", 0, 5000);
    p.lifetime = node.real("lifetime", 0.05f, 10);
    p.size = node.real("size", 1, 200);
    p.gravity = node.real("gravity", -5000, 5000);
    p.colour = node.colour("colour");
    return p;
}

void ParticleSpec::applyTo(ParticleSystem& system) const {
    system.count = count;
    system.rate = rate;
    system.speed = speed;
    system.lifetime = lifetime;
    system.size = size;
    system.gravity = gravity;
    system.colour = colour;
    system.colourVariation = Vec4(0.15f, 0.15f, 0.15f, 0);
}

}  // namespace cardgame
