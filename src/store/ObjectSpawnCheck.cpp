#include "store/ObjectSpawnCheck.h"

#include <algorithm>

#include "platform/physics/ContactDelivery.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/physics/RaycastFilter.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Camera.h"

namespace cardgame {

namespace {

// A preview resting against a wall is not in it: only a real overlap blocks it.
constexpr float kTouchDepth = 0.002f;

}  // namespace

void ObjectSpawnCheck::describe(TypeBuilder<ObjectSpawnCheck>& t) {
    t.name("ObjectSpawnCheck");
    t.field("Mat", &ObjectSpawnCheck::Mat);
    t.field("isSpawn", &ObjectSpawnCheck::isSpawn);
    t.field("carried", &ObjectSpawnCheck::carried);
    t.field("keepOnFloor", &ObjectSpawnCheck::keepOnFloor);
    t.field("touching", &ObjectSpawnCheck::touching);
    t.operation("Recheck", &ObjectSpawnCheck::Recheck);
}

void ObjectSpawnCheck::start() {
    touching.clear();
    Recheck();
}

void ObjectSpawnCheck::update() {
    prune();
    show();
}

void ObjectSpawnCheck::onTriggerEnter(Collider& other) {
    touch(other);
}

void ObjectSpawnCheck::onTriggerStay(Collider& other) {
    touch(other);
}

void ObjectSpawnCheck::onTriggerExit(Collider& other) {
    const Ref<Collider> gone(&other);
    touching.erase(std::remove(touching.begin(), touching.end(), gone), touching.end());
    show();
}

void ObjectSpawnCheck::Recheck() {
    touching.clear();
    const Ref<Collider> own = gameObject().getComponent<Collider>();
    if (own && own->enabled() && gameObject().activeInHierarchy()) {
        const Transform& pose = transform();
        BodyFilter filter;
        filter.triggers = TriggerHits::Ignore;
        if (own->inWorld()) filter.ignore.push_back(PhysicsSceneSync::bodyOf(*own));
        const PhysicsWorld& world = runtime().service<PhysicsWorld>();
        for (const BodyHit& hit : world.overlaps(own->shape(pose.lossyScale()), pose.transformPoint(own->center),
                                                 pose.rotation(), filter))
            if (hit.distance > kTouchDepth)
                if (Collider* other = colliderByKey(runtime(), hit.key)) touch(*other);
    }
    show();
}

bool ObjectSpawnCheck::counts(const Collider& other) const {
    if (other.isTrigger || &other.gameObject() == &gameObject()) return false;
    if (other.gameObject().tag() == kFloor) return false;
    const GameObject& object = other.gameObject();
    return !(carried && (&object == carried.get() || object.transform().isChildOf(*carried)));
}

void ObjectSpawnCheck::touch(Collider& other) {
    if (!counts(other)) return;
    const Ref<Collider> ref(&other);
    if (std::find(touching.begin(), touching.end(), ref) == touching.end()) touching.push_back(ref);
    show();
}

void ObjectSpawnCheck::prune() {
    touching.erase(std::remove_if(touching.begin(), touching.end(),
                                  [](const Ref<Collider>& c) { return !c || !c->inWorld(); }),
                   touching.end());
}

bool ObjectSpawnCheck::overFloor() const {
    if (!keepOnFloor) return true;
    const Ref<Collider> own = gameObject().getComponent<Collider>();
    const Vec3 middle = transform().transformPoint(own ? own->center : Vec3(0));
    RaycastFilter filter;
    filter.triggers = TriggerHits::Ignore;
    if (carried) filter.ignore.push_back(carried);
    const auto below = runtime().service<PhysicsWorld>().raycast(Ray{middle, -math::kUp}, PhysicsWorld::kNoLimit, filter);
    return below && below->gameObject().tag() == kFloor;
}

void ObjectSpawnCheck::show() {
    isSpawn = touching.empty() && overFloor();
    if (Mat) Mat->colour = isSpawn ? kClear : kBlocked;
}

}  // namespace cardgame
