#pragma once

#include <string>

#include "platform/scene/Value.h"
#include "sim/Adapters.h"
#include "sim/Token.h"

namespace cardgame::sim {

// One field of an object as a script names it: Component.field of a registered component on it, or
// Transform.position, .rotation, .scale and their local forms (see adapters::transformFields).
// Good for the current command only.
class FieldAccess {
  public:
    // A Failure lists what the object carries, or the fields the component has.
    FieldAccess(GameObject& object, const std::string& component, const std::string& field);

    FieldValue get() const;
    // Whether the value is what the script wrote (Euler angles around the circle).
    bool matches(const Token& wanted) const;
    // Writes what the script wrote; a Failure says why it cannot.
    void set(const Token& value) const;
    // "Component.field"
    const std::string& name() const { return name_; }

  private:
    GameObject& object_;
    std::string name_;
    Component* component_ = nullptr;  // null for the transform
    const FieldInfo* field_ = nullptr;
    const adapters::TransformField* placement_ = nullptr;
};

}  // namespace cardgame::sim
