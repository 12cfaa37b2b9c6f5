#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {

const char* typeName(AnimParameterType type) {
    switch (type) {
        case AnimParameterType::Float:
            return "float";
        case AnimParameterType::Bool:
            return "bool";
        case AnimParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

Vec3 sample(const std::vector<AnimKey>& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimKey& k) { return v < k.time; });
    // The early returns leave t strictly between the first and last key times, so the key found is
    // neither the first nor past the end, and stepping back one is valid.
    auto prev = next - 1;
    const float span = next->time - prev->time;
    return span > 0 ? glm::mix(prev->value, next->value, (t - prev->time) / span) : next->value;
}

}  // namespace

Animator::Animator() : Animator(std::make_shared<const AnimatorDefinition>()) {}

Animator::Animator(AnimatorDefinition definition)
    : Animator(std::make_shared<const AnimatorDefinition>(std::move(definition))) {}

Animator::Animator(std::shared_ptr<const AnimatorDefinition> definition)
    : definition_(std::move(definition)) {
    // Must come before link: an unknown parameter would otherwise yield an index one past the end,
    // and an unknown target state would yield -1.
    definition_->validate();
    link();
    reset();
}

// The definition was validated when the source was built, so it is not checked again. The links
// are rebuilt and the restart flag keeps its default.
Animator::Animator(const Animator& other) : Component(other), definition_(other.definition_) {
    link();
    reset();
}

void Animator::describe(TypeBuilder<Animator>& t) {
    t.name("Animator");
    t.field("state", [](const Animator& a) { return a.currentState(); });
    t.field("stateTime", [](const Animator& a) { return a.stateTime(); });
    t.field("parameters", [](const Animator& a) {
        std::string out;
        for (const Parameter& p : a.parameters()) {
            if (!out.empty()) out += ", ";
            out += p.name + "=";
            if (p.type == AnimParameterType::Float)
                out += toText(FieldValue(static_cast<double>(p.number)));
            else if (p.type == AnimParameterType::Bool)
                out += p.flag ? "true" : "false";
            else
                out += p.flag ? "set" : "unset";
        }
        return out;
    });
    t.operation("Play", &Animator::Play);
    t.operation("SetTrigger", &Animator::SetTrigger);
    t.operation("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::link() {
    links_.clear();
    for (const AnimTransition& t : definition_->transitions) {
        // The pointer to the transition stays valid because the definition is const and kept alive
        // by the shared pointer.
        Link l{t.from.empty() ? -1 : stateIndex(t.from), stateIndex(t.to), &t, {}};
        for (const AnimCondition& c : t.conditions) {
            const auto& defs = definition_->parameters;
            auto it =
                std::find_if(defs.begin(), defs.end(), [&](const auto& p) { return p.name == c.parameter; });
            l.parameters.push_back(static_cast<int>(it - defs.begin()));
        }
        links_.push_back(std::move(l));
    }
}

// A trigger starts unset even if its definition has defaultBool true; only bool parameters take
// that default.
void Animator::reset() {
    parameters_.clear();
    for (const AnimParameterDef& p : definition_->parameters)
        parameters_.push_back(
            {p.name, p.type, p.defaultFloat, p.type == AnimParameterType::Bool && p.defaultBool});
    state_ = definition_->states.empty() ? -1 : 0;
    time_ = 0;
}

// ---- parameters ----

Animator::Parameter* Animator::find(std::string_view name) {
    for (Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::find(std::string_view name) const {
    return const_cast<Animator*>(this)->find(name);
}

// An unknown name and a wrong type both log a line and give null, so callers need a single check
// and getters fall back to 0 or false.
Animator::Parameter* Animator::findTyped(std::string_view name, AnimParameterType type, const char* use) {
    Parameter* p = find(name);
    if (!p)
        complain(std::string(use) + ": no parameter named \"" + std::string(name) + "\"");
    else if (p->type != type)
        complain(std::string(use) + ": \"" + std::string(name) + "\" is a " + typeName(p->type) + ", not a " +
                 typeName(type));
    else
        return p;
    return nullptr;
}

const Animator::Parameter* Animator::findTyped(std::string_view name, AnimParameterType type,
                                               const char* use) const {
    return const_cast<Animator*>(this)->findTyped(name, type, use);
}

void Animator::complain(const std::string& what) const {
    // Owned by no object yet (still being built): nowhere to write, and nothing to name.
    if (handle().isNull()) return;
    runtime().log().write("Animator on \"" + gameObject().name() + "\": " + what);
}

void Animator::setFloat(std::string_view name, float value) {
    if (Parameter* p = findTyped(name, AnimParameterType::Float, "setFloat")) p->number = value;
}

float Animator::getFloat(std::string_view name) const {
    const Parameter* p = findTyped(name, AnimParameterType::Float, "getFloat");
    return p ? p->number : 0.0f;
}

void Animator::setBool(std::string_view name, bool value) {
    if (Parameter* p = findTyped(name, AnimParameterType::Bool, "setBool")) p->flag = value;
}

bool Animator::getBool(std::string_view name) const {
    const Parameter* p = findTyped(name, AnimParameterType::Bool, "getBool");
    return p && p->flag;
}

void Animator::setTrigger(std::string_view name) {
    if (Parameter* p = findTyped(name, AnimParameterType::Trigger, "setTrigger")) p->flag = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (Parameter* p = findTyped(name, AnimParameterType::Trigger, "resetTrigger")) p->flag = false;
}

bool Animator::isTriggerSet(std::string_view name) const {
    const Parameter* p = findTyped(name, AnimParameterType::Trigger, "isTriggerSet");
    return p && p->flag;
}

// ---- states ----

int Animator::stateIndex(std::string_view name) const {
    const auto& states = definition_->states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::currentState() const {
    // Static, so the reference returned for an animator without states stays valid.
    static const std::string kNone;
    return state_ < 0 ? kNone : definition_->states[state_].name;
}

float Animator::normalizedTime() const {
    if (state_ < 0) return 0;
    const AnimStateDef& s = definition_->states[state_];
    // time_ is never wrapped itself. With length 2 and time_ 5, n is 2.5: a looping state reports
    // 0.5, a non-looping one 1.
    const float n = time_ / s.length;
    return s.loop ? n - std::floor(n) : std::min(n, 1.0f);
}

void Animator::play(std::string_view state) {
    const int index = stateIndex(state);
    if (index < 0) {
        complain("play: no state named \"" + std::string(state) + "\"");
        return;
    }
    // Tests no transitions and leaves the parameters alone, so a trigger set earlier can still
    // move the animator on at the next step.
    enter(index);
    // A disabled animator holds its pose until it runs again.
    if (!handle().isNull() && isActiveAndEnabled()) applyTracks();
}

void Animator::enter(int state) {
    state_ = state;
    time_ = 0;
}

// Tests the end-of-state rule first, then every condition; a transition without conditions passes
// at once. Because time_ keeps growing in a looping state, atEnd works there too, from the end of
// the first round onward.
bool Animator::holds(const AnimTransition& t) const {
    // The slack lets a length of whole frames end on its last frame despite the rounding of the sums.
    if (t.atEnd && time_ < definition_->states[state_].length - 1e-4f) return false;
    // The position of t in the definition is also its position in links_, since link adds one
    // entry per transition in order. So t must be an element of that vector, not a copy.
    const Link& l = links_[&t - definition_->transitions.data()];
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        const AnimCondition& c = t.conditions[i];
        const Parameter& p = parameters_[l.parameters[i]];
        switch (c.test) {
            case AnimTest::Greater:
                if (!(p.number > c.threshold)) return false;
                break;
            case AnimTest::Less:
                if (!(p.number < c.threshold)) return false;
                break;
            case AnimTest::IsTrue:
            case AnimTest::Trigger:
                if (!p.flag) return false;
                break;
            case AnimTest::IsFalse:
                if (p.flag) return false;
                break;
        }
    }
    return true;
}

void Animator::step(float dt) {
    if (state_ < 0) return;
    // Time moves before the transitions are tested, so a state can end in the very frame that
    // reaches its length. Time beyond the end is not carried over: the next state starts at 0.
    time_ += dt * definition_->states[state_].speed;
    const Link* taken = nullptr;
    for (int pass = 0; pass < 2 && !taken; ++pass)
        for (const Link& l : links_) {
            // The first pass takes any-state transitions, the second those of the current state.
            // Excluding the current state as a target keeps an any-state transition whose bool
            // stays true from restarting its state every frame.
            const bool matches = pass == 0 ? (l.from < 0 && l.to != state_) : l.from == state_;
            if (matches && holds(*l.transition)) {
                taken = &l;
                break;
            }
        }
    if (taken) {
        // Only the transition taken consumes its triggers; one that failed on another condition
        // leaves them set for later frames.
        for (size_t i = 0; i < taken->transition->conditions.size(); ++i)
            if (taken->transition->conditions[i].test == AnimTest::Trigger)
                parameters_[taken->parameters[i]].flag = false;
        enter(taken->to);
    }
    applyTracks();
}

GameObject* Animator::trackTarget(const std::string& path, Ref<GameObject>& cached) {
    GameObject* found = cached.get();
    const size_t slash = path.rfind('/');
    const std::string_view name =
        slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    if (found && found->name() == name && found->transform().isChildOf(gameObject())) return found;
    cached = transform().find(path);
    return cached.get();
}

void Animator::applyTracks() {
    if (state_ < 0 || handle().isNull()) return;
    const AnimStateDef& s = definition_->states[state_];
    if (s.tracks.empty()) return;
    const float t = normalizedTime() * s.length;
    if (targetsState_ != state_) {
        targets_.assign(s.tracks.size(), {});
        targetsState_ = state_;
    }
    for (size_t k = 0; k < s.tracks.size(); ++k) {
        const AnimTrack& track = s.tracks[k];
        if (track.keys.empty()) continue;
        Transform* target = &transform();
        if (!track.target.empty()) {
            GameObject* found = trackTarget(track.target, targets_[k]);
            if (!found) continue;
            target = &found->transform();
        }
        const Vec3 v = sample(track.keys, t);
        switch (track.property) {
            case AnimProperty::LocalPosition:
                target->setLocalPosition(v);
                break;
            case AnimProperty::LocalEulerAngles:
                target->setLocalEulerAngles(v);
                break;
            case AnimProperty::LocalScale:
                target->setLocalScale(v);
                break;
        }
    }
}

// ---- lifecycle ----

void Animator::onEnable() {
    // Discards anything set or played while the object was inactive.
    if (restartOnEnable_) reset();
    restartOnEnable_ = false;
    runtime().service<Animation>().add(*this);
}

void Animator::onDisable() {
    // Tells the two ways of being disabled apart: an inactive object means starting over next
    // time, while switching off just this component keeps its state, time and parameters.
    restartOnEnable_ = !gameObject().activeInHierarchy();
    // The service may be absent here, and then there is no list to leave.
    if (Animation* a = runtime().findService<Animation>()) a->remove(*this);
}

}  // namespace cardgame
