#include "platform/nav/NavAgent.h"

#include "platform/nav/Navigation.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void NavAgent::describe(TypeBuilder<NavAgent>& t) {
    t.name("NavAgent");
    t.field("speed", [](const NavAgent& a) { return a.speed(); });
    t.field("angularSpeed", [](const NavAgent& a) { return a.angularSpeed(); });
    t.field("stopped", [](const NavAgent& a) { return a.isStopped(); });
    t.field("destination", [](const NavAgent& a) { return a.destination(); });
    t.field("remainingDistance", [](const NavAgent& a) { return a.remainingDistance(); });
    t.operation("Stop", &NavAgent::Stop);
    t.operation("Resume", &NavAgent::Resume);
}

NavCrowd* NavAgent::crowd() const {
    // A negative id means the agent has no entry, so callers must handle null.
    if (crowdId_ < 0) return nullptr;
    Navigation* nav = runtime().findService<Navigation>();
    return nav ? nav->crowd_.get() : nullptr;
}

void NavAgent::onEnable() {
    runtime().service<Navigation>().add(*this);
}

void NavAgent::onDisable() {
    if (Navigation* nav = runtime().findService<Navigation>()) nav->remove(*this);
    crowdId_ = -1;
    hasDestination_ = false;
    stopped_ = false;
}

void NavAgent::setDestination(const Vec3& destination) {
    if (!isActiveAndEnabled()) return;
    hasDestination_ = true;
    destination_ = destination;
    // The crowd's answer replaces the requested point; without a crowd the request is kept as
    // given.
    if (NavCrowd* c = crowd()) destination_ = c->setDestination(crowdId_, destination);
}

Vec3 NavAgent::destination() const {
    NavCrowd* c = hasDestination_ ? crowd() : nullptr;
    return c ? c->destination(crowdId_) : destination_;
}

float NavAgent::remainingDistance() const {
    if (!isActiveAndEnabled() || !hasDestination_) return 0;
    if (NavCrowd* c = crowd()) return c->remainingDistance(crowdId_);
    // With no crowd there is no path to measure, so this is the straight line to the requested
    // point.
    return glm::distance(transform().position(), destination_);
}

void NavAgent::setStopped(bool stopped) {
    stopped_ = stopped;
    if (NavCrowd* c = crowd()) stopped ? c->stop(crowdId_) : c->resume(crowdId_);
}

void NavAgent::warp(const Vec3& position) {
    if (NavCrowd* c = crowd()) {
        // The crowd works at floor level. With a baseOffset of 1, warping to height 3 asks for 2,
        // and the offset is added back for the Transform.
        c->warp(crowdId_, position - Vec3(0, def_.baseOffset, 0));
        // Read back because the crowd may have chosen another point than the one asked for.
        written_ = c->position(crowdId_);
        transform().setPosition(written_ + Vec3(0, def_.baseOffset, 0));
    } else {
        transform().setPosition(position);
    }
}

void NavAgent::setSpeed(float metresPerSecond) {
    def_.motion.speed = metresPerSecond;
    if (NavCrowd* c = crowd()) c->setSettings(crowdId_, def_.motion);
}

void NavAgent::setDefinition(const NavAgentDef& def) {
    def_ = def;
    // Only the motion settings live in the crowd; warp reads baseOffset from def_ when it runs.
    if (NavCrowd* c = crowd()) c->setSettings(crowdId_, def_.motion);
}

Vec3 NavAgent::velocity() const {
    NavCrowd* c = crowd();
    return c ? c->velocity(crowdId_) : Vec3(0);
}

}  // namespace cardgame
