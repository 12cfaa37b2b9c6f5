#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/WidgetLayout.h"

namespace cardgame {

namespace {

// A flat shape placed on the plane: a rectangle (centre, axes, half size) or a circle.
struct Flat {
    uint64_t key = 0;
    // The owning object's key; shapes that share it are not tested against each other.
    uint64_t group = 0;
    bool trigger = false;
    bool circle = false;
    Vec2 centre{0};
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    Vec2 half{0};
    float radius = 0;
    // Corners of the upright bounds, for a cheap test before the exact one.
    Vec2 low{0};
    Vec2 high{0};
};

// How far the shape extends from its centre along a unit axis. A rectangle with half size 2 by 1,
// turned 45 degrees, reaches about 2.12 along X.
float reach(const Flat& f, const Vec2& axis) {
    if (f.circle) return f.radius;
    return f.half.x * std::fabs(glm::dot(f.axisX, axis)) + f.half.y * std::fabs(glm::dot(f.axisY, axis));
}

// Shapes that just touch count as overlapping.
bool overlap(const Flat& a, const Flat& b) {
    const Vec2 d = b.centre - a.centre;
    if (a.circle && b.circle) return glm::dot(d, d) <= (a.radius + b.radius) * (a.radius + b.radius);
    if (a.circle != b.circle) {
        const Flat& box = a.circle ? b : a;
        const Flat& circle = a.circle ? a : b;
        const Vec2 rel = circle.centre - box.centre;
        // In the box's own axes the nearest point is a plain clamp: half size 2 by 1 and a circle
        // at (3, 0) give (2, 0), a gap of 1, so a radius of 1 touches.
        const Vec2 local(glm::dot(rel, box.axisX), glm::dot(rel, box.axisY));
        const Vec2 nearest = glm::clamp(local, -box.half, box.half);
        const Vec2 gap = local - nearest;
        return glm::dot(gap, gap) <= circle.radius * circle.radius;
    }
    // Separating axes of two rectangles: their four edge directions.
    for (const Vec2& axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::fabs(glm::dot(d, axis)) > reach(a, axis) + reach(b, axis)) return false;
    return true;
}

}  // namespace

Physics2D::Physics2D(Runtime& runtime) : runtime_(runtime) {
    runtime.hooks().plug(FrameSlot::Physics2D, [this] { step(); });
}

// Takes the first source that answers: the placement_ callback, the widget layout in screen units,
// then the plain transform.
Placement2D Physics2D::placementOf(const GameObject& object) const {
    if (placement_)
        if (auto given = placement_(object)) return *given;
    Placement2D p;
    if (const auto layout = WidgetLayout::of(object, runtime_.service<Screen>().size())) {
        const Vec2 x(layout->toScreen[0]);
        const Vec2 y(layout->toScreen[1]);
        p.position = layout->localToScreen(Vec2(0));
        p.scale = {glm::length(x), glm::length(y)};
        // An axis scaled to nothing has no direction, so the default one stays.
        if (p.scale.x > 0) p.axisX = x / p.scale.x;
        if (p.scale.y > 0) p.axisY = y / p.scale.y;
        return p;
    }
    const Transform& t = object.transform();
    const Quat rotation = t.rotation();
    p.position = Vec2(t.position());
    const Vec2 x(rotation * math::kRight);
    const Vec2 y(rotation * math::kUp);
    // An axis turned almost edge-on to the plane is too short to normalize and keeps its default.
    if (glm::length(x) > 1e-6f) p.axisX = glm::normalize(x);
    if (glm::length(y) > 1e-6f) p.axisY = glm::normalize(y);
    p.scale = Vec2(t.lossyScale());
    return p;
}

void Physics2D::add(Collider& collider) {
    ColliderLink& link = collider.link_;
    if (link.inFlatWorld) return;
    link.inFlatWorld = true;
    link.slot = colliders_.size();
    colliders_.emplace_back(&collider);
}

void Physics2D::remove(Collider& collider) {
    ColliderLink& link = collider.link_;
    if (!link.inFlatWorld) return;
    link.inFlatWorld = false;
    if (link.slot < colliders_.size() && colliders_[link.slot].get() == &collider) {
        // The last collider fills the gap and learns its new slot: removing slot 1 of four moves
        // slot 3 there. This is quick but changes the list's order.
        colliders_[link.slot] = colliders_.back();
        if (Collider* moved = colliders_[link.slot].get()) moved->link_.slot = link.slot;
        colliders_.pop_back();
    }
    pairs_.forget(collider.handle().key());
}

void Physics2D::step() {
    // A snapshot for the whole step, so each placement and shape is worked out once rather than
    // for each pair.
    std::vector<Flat> flats;
    flats.reserve(colliders_.size());
    for (const auto& ref : colliders_) {
        Collider* c = ref.get();
        if (!c) continue;
        const Placement2D p = placementOf(c->gameObject());
        const PhysicsShape shape = c->shape(Vec3(p.scale, 1));
        Flat f;
        f.key = c->handle().key();
        f.group = c->gameObject().handle().key();
        f.trigger = c->isTrigger;
        f.axisX = p.axisX;
        f.axisY = p.axisY;
        // The offset is scaled first, then laid along the turned axes.
        const Vec2 offset = Vec2(c->center) * p.scale;
        f.centre = p.position + f.axisX * offset.x + f.axisY * offset.y;
        f.circle = shape.kind == PhysicsShape::Kind::Sphere;
        f.radius = shape.radius;
        f.half = Vec2(shape.halfExtents);
        const Vec2 extent = f.circle ? Vec2(f.radius) : Vec2(reach(f, {1, 0}), reach(f, {0, 1}));
        f.low = f.centre - extent;
        f.high = f.centre + extent;
        flats.push_back(f);
    }

    std::vector<Touch> touching;
    for (size_t i = 0; i < flats.size(); ++i) {
        for (size_t j = i + 1; j < flats.size(); ++j) {
            const Flat& a = flats[i];
            const Flat& b = flats[j];
            // Two solid shapes have nothing to report here, and colliders of one object never
            // meet.
            if (!(a.trigger || b.trigger) || a.group == b.group) continue;
            if (a.high.x < b.low.x || b.high.x < a.low.x || a.high.y < b.low.y || b.high.y < a.low.y)
                continue;
            if (!overlap(a, b)) continue;
            const Vec2 between = a.centre - b.centre;
            const float length = glm::length(between);
            // The contact point is midway between the centres, and the normal points from b toward
            // a. Coinciding centres give no direction, so it is zero.
            touching.push_back({a.key, b.key, true, Vec3((a.centre + b.centre) * 0.5f, 0),
                                length > 0 ? Vec3(between / length, 0) : Vec3(0)});
        }
    }
    std::vector<ContactEvent> events;
    pairs_.update(std::move(touching), events);
    // Comes after both loops and the pair update, so a called component may add or remove
    // colliders; a removed one is then forgotten from the pairs just stored.
    deliverContacts(runtime_, events);
}

}  // namespace cardgame
