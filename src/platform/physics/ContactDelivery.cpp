/*
 * Turns contact events back into calls on components. Each event's two keys are resolved to
 * colliders, then the components of both objects are told in turn, a's before b's. Those calls run
 * game code that may destroy or disable things, so existence is checked again as delivery goes on.
 */
#include "platform/physics/ContactDelivery.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {

// Runs `call` on every component of `self`'s object, while `other` still exists.
template <class Call>
void tell(const Ref<Collider>& self, const Ref<Collider>& other, Call&& call) {
    Collider* receiver = self.get();
    if (!receiver) return;
    std::vector<Ref<Component>> targets;
    // Works from a copy of the list, because a call may add or remove components while the loop
    // runs.
    for (const auto& c : receiver->gameObject().components()) targets.emplace_back(c.get());
    for (const auto& target : targets) {
        // Looked up again for each component: an earlier call may have destroyed the other
        // collider, which ends the telling, or this component, which is skipped.
        Collider* o = other.get();
        if (!o) return;
        if (Component* c = target.get()) call(*c, *o);
    }
}

}  // namespace

Collider* colliderByKey(const Runtime& runtime, uint64_t key) {
    // The key's low 32 bits fill the handle's first field and its high 32 bits the second.
    const Handle handle{static_cast<uint32_t>(key), static_cast<uint32_t>(key >> 32)};
    // Null when the handle finds nothing or finds something other than a collider.
    return dynamic_cast<Collider*>(runtime.handles().find(handle));
}

void deliverContacts(const Runtime& runtime, const std::vector<ContactEvent>& events) {
    using Kind = ContactEvent::Kind;
    for (const ContactEvent& e : events) {
        const Ref<Collider> a(colliderByKey(runtime, e.a));
        const Ref<Collider> b(colliderByKey(runtime, e.b));
        // A collider switched off by an earlier call of this step hears nothing more of it.
        if (!a || !b || !a->inWorld() || !b->inWorld()) continue;
        switch (e.kind) {
            case Kind::TriggerEnter:
                tell(a, b, [](Component& c, Collider& other) { c.onTriggerEnter(other); });
                tell(b, a, [](Component& c, Collider& other) { c.onTriggerEnter(other); });
                break;
            case Kind::TriggerStay:
                tell(a, b, [](Component& c, Collider& other) { c.onTriggerStay(other); });
                tell(b, a, [](Component& c, Collider& other) { c.onTriggerStay(other); });
                break;
            case Kind::TriggerExit:
                tell(a, b, [](Component& c, Collider& other) { c.onTriggerExit(other); });
                tell(b, a, [](Component& c, Collider& other) { c.onTriggerExit(other); });
                break;
            case Kind::CollisionEnter:
                tell(a, b, [&](Component& c, Collider& other) {
                    c.onCollisionEnter(Collision{Ref<Collider>(&other), e.point, e.normal});
                });
                tell(b, a, [&](Component& c, Collider& other) {
                    // The event's normal points from b toward a, which suits a as it stands. For b
                    // it is turned round: (0, 1, 0) arrives as (0, -1, 0).
                    c.onCollisionEnter(Collision{Ref<Collider>(&other), e.point, -e.normal});
                });
                break;
        }
    }
}

}  // namespace cardgame
