#pragma once

#include <vector>

#include "platform/scene/Runtime.h"

namespace cardgame {

class Placement;

// A shopping point: the spot in front of a shelf from which customers buy. Its object is tagged
// "ClientPos", carries a trigger, and its parent's parent is the shelf a customer faces there.
class ClientPos : public Component {
  public:
    static constexpr const char* kTag = "ClientPos";

    std::vector<Ref<Placement>> ProductHolder;  // the shelf slots served from here
    bool haveItems = false;

    static void describe(TypeBuilder<ClientPos>& t);

    // Counts the served slots that hold products.
    void CheckStatus();
    // A character stepping in receives the served slots that hold products now, duplicates kept.
    void onTriggerEnter(Collider& other) override;

  private:
    int counter = 0;
};

}  // namespace cardgame
