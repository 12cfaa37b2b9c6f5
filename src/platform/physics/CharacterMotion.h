#pragma once

#include "platform/core/Math.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace cardgame {

// An upright capsule that walks on level floors, placed by the point between its feet.
struct CharacterShape {
    float radius = 0.3f;
    float height = 1.8f;  // from the feet to the top of the head
    // The capsule begins this far above the feet, so it never scrapes the floor and walks over
    // anything lower (a card pack on the floor).
    float stepHeight = 0.1f;
    float skin = 0.02f;  // the gap kept to whatever stops it

    PhysicsShape capsule() const;
    // From the feet to the capsule's centre.
    Vec3 centreOffset() const;
};

// Where a character standing at `feet` ends when it walks by `motion` across the world's solids.
// It moves only across the horizontal plane (the vertical part of `motion` is dropped): nothing
// lifts it or pushes it into the floor. First it steps sideways out of any solid it overlaps (one
// that fell or was put onto it); then it goes straight until something stops it, goes on along
// that surface, and stops in a corner. One sweep covers the whole move, so no move is too long to
// be stopped by a thin wall. Triggers never stop it, whatever the filter says.
Vec3 moveCharacter(const PhysicsWorld& world, const CharacterShape& shape, const Vec3& feet,
                   const Vec3& motion, BodyFilter filter);

}  // namespace cardgame
