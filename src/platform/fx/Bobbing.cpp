#include "platform/fx/Bobbing.h"

#include <cmath>

namespace cardgame {

void Bobbing::describe(TypeBuilder<Bobbing>& t) {
    t.name("Bobbing");
    t.field("height", &Bobbing::height);
    t.field("period", &Bobbing::period);
}

void Bobbing::onEnable() {
    rest = transform().localPosition();
    elapsed = 0;
}

void Bobbing::update() {
    elapsed += runtime().clock().deltaTime();
    const double phase = period > 0 ? elapsed / period : 0;
    const float lift = height * static_cast<float>(std::sin(phase * 2 * 3.14159265358979));
    transform().setLocalPosition(rest + Vec3(0, lift, 0));
}

}  // namespace cardgame
