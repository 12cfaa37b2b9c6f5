/*
 * Finds where a ray first enters a box, sphere or capsule centred in its own space, and the
 * outward normal there. intersectRay() picks the test by kind, and the capsule reuses the sphere
 * test for its round ends. The sphere formula leaves out the division by the direction's squared
 * length, so it holds only for a unit direction.
 */
#include "platform/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>

namespace cardgame {

namespace {

// Clips the ray against the three pairs of faces: it is inside the box between the last entry and
// the first exit. With half size 1, a ray from (-3, 0, 0) along +X enters at 2 and would leave at
// 4, so it hits at 2 with normal -X.
std::optional<ShapeRayHit> intersectBox(const Vec3& h, const Vec3& o, const Vec3& d, float maxDistance) {
    float enter = -INFINITY;
    float exit = INFINITY;
    int enterAxis = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a pair of faces is between them for its whole length or not at all,
        // and must not be divided by its near-zero component.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return std::nullopt;
            continue;
        }
        float near = (-h[i] - o[i]) / d[i];
        float far = (h[i] - o[i]) / d[i];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = i;
        }
        exit = std::min(exit, far);
        if (enter > exit) return std::nullopt;
    }
    // A negative entry means that the ray starts inside the box or has it behind.
    if (enter < 0 || enter > maxDistance) return std::nullopt;
    Vec3 normal(0);
    normal[enterAxis] = d[enterAxis] > 0 ? -1.0f : 1.0f;
    return ShapeRayHit{enter, normal};
}

// First entry into a sphere around `c`; nothing when the ray starts inside it or points away.
std::optional<float> enterSphere(const Vec3& c, float r, const Vec3& o, const Vec3& d) {
    const Vec3 m = o - c;
    const float b = glm::dot(m, d);
    // Negative inside the sphere. For radius 1 around the origin and a ray from (0, 0, -3) along
    // +Z, b is -3, k is 8 and disc is 1, so the entry is at 2.
    const float k = glm::dot(m, m) - r * r;
    if (k < 0 || b > 0) return std::nullopt;
    const float disc = b * b - k;
    if (disc < 0) return std::nullopt;
    return -b - std::sqrt(disc);
}

std::optional<ShapeRayHit> intersectSphere(float r, const Vec3& o, const Vec3& d, float maxDistance) {
    const auto t = enterSphere(Vec3(0), r, o, d);
    if (!t || *t > maxDistance) return std::nullopt;
    return ShapeRayHit{*t, glm::normalize(o + d * *t)};
}

std::optional<ShapeRayHit> intersectCapsule(float r, float hh, const Vec3& o, const Vec3& d,
                                            float maxDistance) {
    // The nearest point on the segment between the end centres; a start on the surface itself also
    // counts as inside.
    const float clampedY = std::clamp(o.y, -hh, hh);
    if (glm::length(o - Vec3(0, clampedY, 0)) <= r) return std::nullopt;  // starts inside

    std::optional<ShapeRayHit> best;
    auto consider = [&](float t, const Vec3& normal) {
        if (t >= 0 && t <= maxDistance && (!best || t < best->distance)) best = ShapeRayHit{t, normal};
    };
    // The side: an infinite cylinder about Y, kept where it lies between the end spheres.
    const float a = d.x * d.x + d.z * d.z;
    // A ray along Y runs beside the side and does not cross it, and a would be a near-zero
    // divisor.
    if (a > 1e-12f) {
        const float b = o.x * d.x + o.z * d.z;
        const float c = o.x * o.x + o.z * o.z - r * r;
        const float disc = b * b - a * c;
        if (disc >= 0) {
            const float t = (-b - std::sqrt(disc)) / a;
            const Vec3 p = o + d * t;
            if (p.y >= -hh && p.y <= hh) consider(t, glm::normalize(Vec3(p.x, 0, p.z)));
        }
    }
    for (float end : {hh, -hh}) {
        const Vec3 c(0, end, 0);
        if (auto t = enterSphere(c, r, o, d)) {
            const Vec3 p = o + d * *t;
            if ((end > 0 && p.y >= hh) || (end < 0 && p.y <= -hh)) consider(*t, glm::normalize(p - c));
        }
    }
    return best;
}

}  // namespace

Vec3 PhysicsShape::localHalfSize() const {
    switch (kind) {
        case Kind::Box:
            return halfExtents;
        case Kind::Sphere:
            return Vec3(radius);
        case Kind::Capsule:
            // The round ends reach past their centres by the radius: radius 0.5 and half height 1
            // give (0.5, 1.5, 0.5).
            return Vec3(radius, halfHeight + radius, radius);
    }
    return Vec3(0);
}

std::optional<ShapeRayHit> intersectRay(const PhysicsShape& shape, const Vec3& origin, const Vec3& direction,
                                        float maxDistance) {
    switch (shape.kind) {
        case PhysicsShape::Kind::Box:
            return intersectBox(shape.halfExtents, origin, direction, maxDistance);
        case PhysicsShape::Kind::Sphere:
            return intersectSphere(shape.radius, origin, direction, maxDistance);
        case PhysicsShape::Kind::Capsule:
            return intersectCapsule(shape.radius, shape.halfHeight, origin, direction, maxDistance);
    }
    return std::nullopt;
}

}  // namespace cardgame
