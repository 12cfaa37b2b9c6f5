#include "store/OrderDesk.h"

#include "core/Prefs.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "store/DetectCollision.h"
#include "tutorial/Tutorial.h"

namespace cardgame {

void OrderDesk::describe(TypeBuilder<OrderDesk>& t) {
    t.name("OrderDesk");
    t.field("orderPoint", &OrderDesk::orderPoint);
    t.field("orderPos", &OrderDesk::orderPos);
    t.field("backPos", &OrderDesk::backPos);
    t.field("orderRot", &OrderDesk::orderRot);
    t.field("orderLeaveRot", &OrderDesk::orderLeaveRot);
    t.field("t", &OrderDesk::t);
    t.field("Player", &OrderDesk::Player);
    t.field("MoveControlls", &OrderDesk::MoveControlls);
    t.field("leaveBtn", &OrderDesk::leaveBtn);
    t.field("OrderEvent", &OrderDesk::OrderEvent);
    t.field("LeaveEvent", &OrderDesk::LeaveEvent);
    t.field("orderBtn", &OrderDesk::orderBtn);
    t.field("reach", &OrderDesk::reach);
    t.operation("OrderItems", &OrderDesk::OrderItems);
    t.operation("LeaveDesk", &OrderDesk::LeaveDesk);
}

void OrderDesk::start() {
    detectCollision = DetectCollision::instance(runtime());
    if (orderPoint) orderPos = orderPoint->transform().position();
}

void OrderDesk::update() {
    if (!orderBtn) return;
    bool aimed = false;
    const Ref<Camera> camera = Camera::main(runtime());
    if (away_ && camera && detectCollision && detectCollision->isdetect && !detectCollision->ispikBox) {
        const Transform& eye = camera->transform();
        const auto hit = runtime().service<PhysicsWorld>().raycast(Ray{eye.position(), eye.forward()}, reach,
                                                                   TriggerHits::Ignore);
        aimed = hit && &hit->gameObject() == &gameObject();
    }
    if (orderBtn->activeSelf() != aimed) orderBtn->setActive(aimed);
}

void OrderDesk::tweenCamera() {
    if (const Ref<Camera> camera = Camera::main(runtime()))
        runtime().service<TweenEngine>().rotateLocalTo(Ref<GameObject>(camera->gameObject()), Vec3(0), 0.1f);
}

void OrderDesk::OrderItems() {
    // Leaving would give free aim back with the carried box still held in front of the camera.
    if (!away_ || !Player || (detectCollision && (!detectCollision->isdetect || detectCollision->ispikBox)))
        return;
    if (readSetting(runtime(), keys::setOrder) == 0) {
        writeSetting(runtime(), keys::setOrder, 1);
        if (const Ref<Tutorial> tutorial = Tutorial::instance(runtime())) tutorial->OrderItems();
    }
    away_ = false;
    if (orderBtn) orderBtn->setActive(false);
    if (MoveControlls) MoveControlls->setActive(false);
    if (detectCollision) detectCollision->isdetect = false;
    tweenCamera();
    TweenEngine& tweens = runtime().service<TweenEngine>();
    tweens.rotateTo(Player, orderRot, t);
    tweens.moveTo(Player, orderPos, t).onComplete([this] {
        if (leaveBtn) leaveBtn->setActive(true);
        OrderEvent.raise();
    });
}

void OrderDesk::LeaveDesk() {
    if (away_) return;
    if (leaveBtn) leaveBtn->setActive(false);
    TweenEngine& tweens = runtime().service<TweenEngine>();
    tweens.moveTo(Player, backPos, t);
    tweens.rotateTo(Player, orderLeaveRot, t).onComplete([this] {
        tweenCamera();
        if (MoveControlls) MoveControlls->setActive(true);
        if (detectCollision) detectCollision->isdetect = true;
        away_ = true;
        LeaveEvent.raise();
    });
}

}  // namespace cardgame
