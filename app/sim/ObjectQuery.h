#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/ObjectSelector.h"

namespace cardgame {
class Runtime;
class GameObject;
class Component;
}  // namespace cardgame

namespace cardgame::sim {

// Finds the objects a script's OBJECT names in the loaded scene (inactive ones and the objects that
// survive scene loads included). The pointers it returns are good for the current command only.
class ObjectQuery {
  public:
    explicit ObjectQuery(Runtime& runtime) : runtime_(runtime) {}

    // Every object the selector matches, in scene order, before `#K` picks one. Throws Failure when an
    // @ form names a field the type lacks or one that is not a reference.
    std::vector<GameObject*> matches(const ObjectSelector& selector) const;

    // Exactly one object, or a Failure that lists up to five candidates.
    GameObject& resolve(const ObjectSelector& selector) const;

    // The first component of that registered type on the object; a Failure lists what it carries.
    static Component& component(GameObject& object, std::string_view typeName);

    // "#1 A/B, #2 A/C, ... (and N more)", the form failures list candidates in.
    static std::string listCandidates(const std::vector<GameObject*>& objects, bool numbered);

  private:
    std::string nothingMatches(const ObjectSelector& selector) const;

    Runtime& runtime_;
};

}  // namespace cardgame::sim
