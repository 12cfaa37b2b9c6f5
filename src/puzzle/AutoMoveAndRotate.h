#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

// A per-second amount and the space it is applied in.
struct Vector3andSpace {
    Vec3 value{0};
    Space space = Space::Self;
};

// Moves and turns its object at a steady rate every frame while enabled: the spin of a travelling
// puzzle piece.
class AutoMoveAndRotate : public Component {
  public:
    Vector3andSpace moveUnitsPerSecond;
    Vector3andSpace rotateDegreesPerSecond;
    bool ignoreTimescale = false;
    bool isRotate = true;
    float m_LastRealTime = 0;

    static void describe(TypeBuilder<AutoMoveAndRotate>& t);

    void start() override;
    void update() override;
};

}  // namespace cardgame
