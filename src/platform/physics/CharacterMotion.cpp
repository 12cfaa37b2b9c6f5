#include "platform/physics/CharacterMotion.h"

#include <algorithm>
#include <vector>

namespace cardgame {

namespace {

// Straight stretches per move: the first, then one slide along each surface met.
constexpr int kStretches = 4;
constexpr int kRecoveries = 4;
constexpr float kTinyMove = 1e-5f;
// A surface whose normal is steeper than this (something on the head or under the feet) gives no
// sideways way along or out.
constexpr float kMinSideways = 0.2f;

Vec3 flat(Vec3 v) {
    v.y = 0;
    return v;
}

}  // namespace

PhysicsShape CharacterShape::capsule() const {
    const float length = std::max(height - stepHeight, 2 * radius);
    return PhysicsShape::capsule(radius, length * 0.5f - radius);
}

Vec3 CharacterShape::centreOffset() const {
    return {0, stepHeight + std::max(height - stepHeight, 2 * radius) * 0.5f, 0};
}

Vec3 moveCharacter(const PhysicsWorld& world, const CharacterShape& shape, const Vec3& feet,
                   const Vec3& motion, BodyFilter filter) {
    filter.triggers = TriggerHits::Ignore;
    const PhysicsShape capsule = shape.capsule();
    const Quat upright = math::identity();
    Vec3 centre = feet + shape.centreOffset();

    // As far as the capsule gets along `move`, stopping `skin` short of what it meets.
    auto sweep = [&](const Vec3& move) -> std::optional<BodyHit> {
        const float length = glm::length(move);
        if (length < kTinyMove) return std::nullopt;
        const auto hit = world.castShape(capsule, upright, centre, centre + move, filter);
        centre += hit ? move * (std::max(0.0f, hit->distance - shape.skin) / length) : move;
        return hit;
    };

    for (int i = 0; i < kRecoveries; ++i) {
        const std::vector<BodyHit> inside = world.overlaps(capsule, centre, upright, filter);
        const BodyHit* deepest = nullptr;
        for (const BodyHit& h : inside)
            if (glm::length(flat(h.normal)) >= kMinSideways && (!deepest || h.distance > deepest->distance))
                deepest = &h;
        if (!deepest) break;
        // The sideways distance that clears the depth along a slanted normal; swept, so stepping
        // out of one solid never goes into another.
        const Vec3 out = flat(deepest->normal);
        const float sideways = glm::length(out);
        sweep(out / sideways * (deepest->distance / sideways + shape.skin));
    }

    const Vec3 wanted = flat(motion);
    Vec3 remaining = wanted;
    std::vector<Vec3> walls;
    for (int i = 0; i < kStretches; ++i) {
        const float length = glm::length(remaining);
        if (length < kTinyMove) break;
        const Vec3 before = centre;
        const auto hit = sweep(remaining);
        if (!hit) break;
        Vec3 wall = flat(hit->normal);
        if (glm::length(wall) < kMinSideways) break;
        wall = glm::normalize(wall);
        const Vec3 left = remaining - (centre - before);
        const Vec3 along = left - wall * glm::dot(left, wall);
        // Into a surface already met, or back against the way it was going: a corner, so stop.
        bool corner = glm::dot(along, wanted) <= 0;
        for (const Vec3& w : walls) corner = corner || glm::dot(along, w) < -1e-6f;
        if (corner) break;
        walls.push_back(wall);
        remaining = along;
    }
    return centre - shape.centreOffset();
}

}  // namespace cardgame
