/*
 * Looks up parameters and states by name and checks that a definition is consistent before an
 * Animator indexes into it. The lookups return the first match or null, and validate builds on
 * both, throwing at the first problem it meets: parameters, then states, then transitions.
 */
#include "platform/anim/AnimatorDefinition.h"

#include <stdexcept>

namespace cardgame {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::invalid_argument("animator definition: " + what);
}

// Keeps each test on the field it reads: thresholds compare a number, while the other tests read a
// flag.
bool fits(AnimTest test, AnimParameterType type) {
    switch (test) {
        case AnimTest::Greater:
        case AnimTest::Less:
            return type == AnimParameterType::Float;
        case AnimTest::IsTrue:
        case AnimTest::IsFalse:
            return type == AnimParameterType::Bool;
        case AnimTest::Trigger:
            return type == AnimParameterType::Trigger;
    }
    return false;
}

}  // namespace

const AnimParameterDef* AnimatorDefinition::parameter(const std::string& name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimStateDef* AnimatorDefinition::state(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void AnimatorDefinition::validate() const {
    // A lookup returns the first entry of that name, so a later duplicate finds an address other
    // than its own. If entries 0 and 2 share a name, the check fails at 2.
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameter(parameters[i].name) != &parameters[i])
            fail("parameter \"" + parameters[i].name + "\" twice");
    for (size_t i = 0; i < states.size(); ++i) {
        const AnimStateDef& s = states[i];
        if (state(s.name) != &s) fail("state \"" + s.name + "\" twice");
        // Written as a negation so that NaN is refused as well. Animators divide by the length, so
        // zero must not get through.
        if (!(s.length > 0)) fail("state \"" + s.name + "\" needs a length above 0");
    }
    for (const AnimTransition& t : transitions) {
        const std::string label =
            "transition \"" + (t.from.empty() ? std::string("any") : t.from) + "\" -> \"" + t.to + "\"";
        // An empty source means any state and needs no lookup; the target must always exist.
        if (!t.from.empty() && !state(t.from)) fail(label + ": no state \"" + t.from + "\"");
        if (!state(t.to)) fail(label + ": no state \"" + t.to + "\"");
        for (const AnimCondition& c : t.conditions) {
            const AnimParameterDef* p = parameter(c.parameter);
            if (!p) fail(label + ": no parameter \"" + c.parameter + "\"");
            if (!fits(c.test, p->type))
                fail(label + ": the test does not fit parameter \"" + c.parameter + "\"");
        }
    }
}

}  // namespace cardgame
