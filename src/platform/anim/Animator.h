#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorDefinition.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

// The state machine of a character or object, driven by named float, bool and trigger parameters.
// Once per frame, after the components' updates, an enabled animator advances its state's time, takes
// the first transition whose conditions hold (those from any state first, then those from the current
// state, each in definition order) and poses its object from the state's tracks. One transition at
// most per frame; a state change is immediate (whoever draws the character may blend).
//
// A trigger stays set until a transition that tests it is taken, or it is reset. Parameters and `play`
// work while the animator is disabled; it just does not advance. An animator whose object is
// deactivated starts over, from its first state and default parameters, when the object is active
// again. Unknown names write a line to the debug log and change nothing.
class Animator : public Component {
  public:
    struct Parameter {
        std::string name;
        AnimParameterType type;
        float number = 0;
        bool flag = false;  // a bool's value, or whether a trigger is set
    };

    // No states and no parameters.
    Animator();
    // Throws std::invalid_argument when the definition does not hold together.
    explicit Animator(std::shared_ptr<const AnimatorDefinition> definition);
    explicit Animator(AnimatorDefinition definition);
    // A copy shares the definition and starts over from its first state and default parameters.
    Animator(const Animator& other);

    static void describe(TypeBuilder<Animator>& t);

    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    bool hasParameter(std::string_view name) const { return find(name) != nullptr; }
    const std::vector<Parameter>& parameters() const { return parameters_; }

    // Enters the named state at once, from its start.
    void play(std::string_view state);
    // Empty for an animator without states.
    const std::string& currentState() const;
    bool hasState(std::string_view name) const { return stateIndex(name) >= 0; }
    // Seconds in the current state (scaled by its speed), and as a fraction of its length: wrapping
    // for a looping state, held at 1 for one that is not.
    float stateTime() const { return time_; }
    float normalizedTime() const;

    const AnimatorDefinition& definition() const { return *definition_; }

    // Advances by `dt` seconds of game time (the Animation service calls it each frame).
    void step(float dt);

    // Operations by name for scene events and scripts.
    void Play(std::string state) { play(state); }
    void SetTrigger(std::string name) { setTrigger(name); }
    void ResetTrigger(std::string name) { resetTrigger(name); }

    void onEnable() override;
    void onDisable() override;

  private:
    Parameter* find(std::string_view name);
    const Parameter* find(std::string_view name) const;
    Parameter* findTyped(std::string_view name, AnimParameterType type, const char* use);
    const Parameter* findTyped(std::string_view name, AnimParameterType type, const char* use) const;
    int stateIndex(std::string_view name) const;
    void reset();
    void enter(int state);
    bool holds(const AnimTransition& t) const;
    void applyTracks();
    void complain(const std::string& what) const;

    // A transition with its states and parameters looked up once.
    struct Link {
        int from;  // -1: any state
        int to;
        const AnimTransition* transition;
        std::vector<int> parameters;  // one per condition
    };

    void link();
    // The object at `path` under this one, through `cached`.
    GameObject* trackTarget(const std::string& path, Ref<GameObject>& cached);

    std::shared_ptr<const AnimatorDefinition> definition_;
    std::vector<Link> links_;
    std::vector<Parameter> parameters_;
    int state_ = -1;
    float time_ = 0;
    bool restartOnEnable_ = false;
    // The objects the current state's tracks move, found once by path instead of every frame (a
    // street full of people walks thousands of limbs); looked up again once one is gone or moved.
    std::vector<Ref<GameObject>> targets_;
    int targetsState_ = -1;
};

}  // namespace cardgame
