#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace cardgame {

// What an animator is made from: its parameters, its named states and the transitions between them.
// A scene or a content file fills it; an Animator checks it when it is made. Every member has a
// default, so brace lists may stop early.

enum class AnimParameterType { Float, Bool, Trigger };

struct AnimParameterDef {
    std::string name{};
    AnimParameterType type = AnimParameterType::Float;
    float defaultFloat = 0;
    bool defaultBool = false;
};

enum class AnimTest {
    Greater,  // float parameter above the threshold
    Less,     // float parameter below the threshold
    IsTrue,   // bool parameter
    IsFalse,  // bool parameter
    Trigger,  // trigger set; taking the transition consumes it
};

struct AnimCondition {
    std::string parameter{};
    AnimTest test = AnimTest::Trigger;
    float threshold = 0;
};

// A property of the animator's object (or of a descendant) keyed over a state's time, linearly.
enum class AnimProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct AnimKey {
    float time = 0;
    Vec3 value{0};
};

struct AnimTrack {
    std::string target{};  // path of names below the animator's object; empty for the object itself
    AnimProperty property = AnimProperty::LocalEulerAngles;
    std::vector<AnimKey> keys{};  // in time order
};

struct AnimStateDef {
    std::string name{};
    float length = 1;  // seconds at speed 1
    bool loop = true;
    float speed = 1;
    std::vector<AnimTrack> tracks{};
};

struct AnimTransition {
    std::string from{};  // a state's name; empty for any state but `to` itself
    std::string to{};
    std::vector<AnimCondition> conditions{};  // all must hold; none means at once (or at the end)
    bool atEnd = false;                       // only once `from` has played its whole length
};

struct AnimatorDefinition {
    std::vector<AnimParameterDef> parameters{};
    std::vector<AnimStateDef> states{};  // the first one is where the animator starts
    std::vector<AnimTransition> transitions{};

    const AnimParameterDef* parameter(const std::string& name) const;
    const AnimStateDef* state(const std::string& name) const;
    // Throws std::invalid_argument naming the first unknown state or parameter, duplicate name, or
    // condition that does not fit its parameter's type.
    void validate() const;
};

}  // namespace cardgame
