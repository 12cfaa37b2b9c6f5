/*
 * Applies a constant movement and rotation to the object each update, scaled by the elapsed
 * seconds. The step comes from the clock's deltaTime or, with ignoreTimescale, from the real time
 * since the previous reading kept in m_LastRealTime.
 */
#include "puzzle/AutoMoveAndRotate.h"

namespace cardgame {

void AutoMoveAndRotate::describe(TypeBuilder<AutoMoveAndRotate>& t) {
    t.name("AutoMoveAndRotate");
    t.field("moveUnitsPerSecond", [](const AutoMoveAndRotate& c) { return c.moveUnitsPerSecond.value; });
    t.field("moveSpace", [](const AutoMoveAndRotate& c) { return c.moveUnitsPerSecond.space; });
    t.field("rotateDegreesPerSecond",
            [](const AutoMoveAndRotate& c) { return c.rotateDegreesPerSecond.value; });
    t.field("rotateSpace", [](const AutoMoveAndRotate& c) { return c.rotateDegreesPerSecond.space; });
    t.field("ignoreTimescale", &AutoMoveAndRotate::ignoreTimescale);
    t.field("isRotate", &AutoMoveAndRotate::isRotate);
    t.field("m_LastRealTime", &AutoMoveAndRotate::m_LastRealTime);
}

// Seeds the real-time reading, so the first unscaled step does not cover all the time on the clock
// before this object started.
void AutoMoveAndRotate::start() {
    m_LastRealTime = static_cast<float>(runtime().clock().realTime());
}

void AutoMoveAndRotate::update() {
    float deltaTime = static_cast<float>(runtime().clock().deltaTime());
    if (ignoreTimescale) {
        const float now = static_cast<float>(runtime().clock().realTime());
        deltaTime = now - m_LastRealTime;
        m_LastRealTime = now;
    }
    if (moveUnitsPerSecond.value != Vec3(0))
        transform().translate(moveUnitsPerSecond.value * deltaTime, moveUnitsPerSecond.space);
    // Rates are per second: 90 degrees per second over a 0.02 s step turns the object by 1.8
    // degrees.
    if (isRotate) transform().rotate(rotateDegreesPerSecond.value * deltaTime, rotateDegreesPerSecond.space);
}

}  // namespace cardgame
