#include "platform/scene/Frame.h"

#include "platform/scene/Runtime.h"

namespace cardgame {

void Frame::run(Runtime& rt, double realDelta) {
    rt.clock_.advance(realDelta);
    rt.hooks_.run(FrameSlot::Input);
    fixedSteps(rt);
    startPending(rt);
    update(rt);
    rt.hooks_.run(FrameSlot::Navigation);
    rt.hooks_.run(FrameSlot::Animation);
    rt.hooks_.run(FrameSlot::HttpSettle);
    rt.scheduler_.runDue();
    rt.hooks_.run(FrameSlot::Tweens);
    lateUpdate(rt);
    deliverPosted(rt);
    destroyPending(rt);
    loadRequestedScene(rt);
    rt.hooks_.run(FrameSlot::SettingsCommit);
}

void Frame::fixedSteps(Runtime& rt) {
    rt.fixedAccumulator_ += rt.clock_.deltaTime();
    int steps = 0;
    while (rt.fixedAccumulator_ >= kFixedStep - 1e-9 && steps < kMaxFixedSteps) {
        const size_t count = rt.updateOrder_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = rt.updateOrder_[i];
            if (c && c->started_ && c->enabledCalled_) c->fixedUpdate();
        }
        rt.hooks_.run(FrameSlot::Physics3D);
        rt.hooks_.run(FrameSlot::Physics2D);
        rt.fixedAccumulator_ -= kFixedStep;
        ++steps;
    }
    if (steps == kMaxFixedSteps) rt.fixedAccumulator_ = 0;
}

void Frame::startPending(Runtime& rt) {
    // A start call may create components that start in this same step, before the first update.
    while (!rt.pendingStart_.empty()) {
        auto pending = std::exchange(rt.pendingStart_, {});
        for (auto& ref : pending) {
            Component* c = ref.get();
            if (!c || c->started_ || !c->enabledCalled_) continue;
            c->started_ = true;
            c->start();
        }
    }
}

void Frame::update(Runtime& rt) {
    // Walk only what existed when the walk began: what is created now first updates next frame.
    const size_t count = rt.updateOrder_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = rt.updateOrder_[i];
        if (c && c->started_ && c->enabledCalled_) c->update();
    }
}

void Frame::lateUpdate(Runtime& rt) {
    const size_t count = rt.updateOrder_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = rt.updateOrder_[i];
        if (c && c->started_ && c->enabledCalled_) c->lateUpdate();
    }
}

void Frame::deliverPosted(Runtime& rt) {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(rt.postedMutex_);
        work.swap(rt.posted_);
    }
    for (auto& fn : work) fn();
}

void Frame::destroyPending(Runtime& rt) {
    // Destruction calls may destroy more; keep going until nothing is pending.
    while (!rt.pendingDestroy_.empty() || !rt.pendingComponentDestroy_.empty()) {
        for (auto& ref : std::exchange(rt.pendingComponentDestroy_, {}))
            if (Component* c = ref.get()) rt.releaseComponent(c->gameObject(), *c);
        for (auto& ref : std::exchange(rt.pendingDestroy_, {}))
            if (GameObject* o = ref.get(); o && !o->destroying_) rt.destroyTree(*o);
    }
    // Drop the holes destroyed components left in the update order.
    if (rt.updateHoles_ == 0) return;
    rt.updateHoles_ = 0;
    auto& order = rt.updateOrder_;
    size_t kept = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (!order[i]) continue;
        order[i]->updateIndex_ = kept;
        order[kept++] = order[i];
    }
    order.resize(kept);
}

void Frame::loadRequestedScene(Runtime& rt) {
    if (!rt.pendingScene_) return;
    const int index = *rt.pendingScene_;
    rt.pendingScene_.reset();
    rt.performSceneLoad(index);
}

}  // namespace cardgame
