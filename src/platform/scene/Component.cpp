/*
 * Connects a component to its object and the runtime. Delayed calls and routines are filed with
 * the scheduler under the component's handle, which is how they are later cancelled or queried.
 */
#include "platform/scene/Component.h"

#include <stdexcept>

#include "platform/scene/Runtime.h"

namespace cardgame {

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the runtime is told, so callbacks it triggers already see the new state.
    enabled_ = enabled;
    runtime().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::invoke(const std::string& operation, double delaySeconds) {
    // A wrong name or an operation with an argument throws here, at the call, rather than when the
    // delay ends.
    const OperationInfo* op = typeInfo().operation(operation);
    if (!op) throw std::invalid_argument(typeInfo().name + " has no operation named \"" + operation + "\"");
    if (op->arg != ArgKind::None)
        throw std::invalid_argument(typeInfo().name + "." + operation + " takes an argument and cannot be invoked");
    // The component may be destroyed during the delay, so the callback holds a Ref and does
    // nothing once that reads null.
    Ref<Component> self(this);
    runtime().scheduler().schedule(handle(), operation, delaySeconds, [self, op] {
        if (Component* c = self.get()) op->call(*c, {});
    });
}

void Component::cancelInvoke(const std::string& operation) { runtime().scheduler().cancel(handle(), operation); }

void Component::cancelInvoke() { runtime().scheduler().cancelAll(handle()); }

bool Component::isInvoking(const std::string& operation) const {
    return runtime().scheduler().isPending(handle(), operation);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        runtime().log().write("Coroutine couldn't be started because the game object '" + owner_->name() +
                              "' is inactive!");
        // The routine is dropped without running, and the caller gets an empty handle.
        return {};
    }
    return runtime().scheduler().start(handle(), std::move(routine));
}

void Component::stopRoutine(RoutineHandle routine) { runtime().scheduler().stop(routine); }

void Component::stopAllRoutines() { runtime().scheduler().stopAll(handle()); }

}  // namespace cardgame
