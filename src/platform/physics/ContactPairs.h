#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace cardgame {

// Two bodies touching during one step, named by ids that stay the same while both exist.
struct Touch {
    uint64_t a = 0;
    uint64_t b = 0;
    bool trigger = false;  // at least one of the two is a trigger
    Vec3 point{0};
    Vec3 normal{0};  // from b toward a
};

struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Kind kind = Kind::TriggerEnter;
    uint64_t a = 0;
    uint64_t b = 0;
    Vec3 point{0};
    Vec3 normal{0};  // from b toward a
};

// Turns the pairs touching in each step into contact events by comparing them with the previous
// step's: a new trigger pair enters, one still there stays, one gone exits; a new solid pair is a
// collision. A step's exits come after its enters and stays, so a body that leaves one volume while
// it stays in another ends the step as having left. Events are ordered by pair within each group, so
// a run replays the same way.
class ContactPairs {
  public:
    void update(std::vector<Touch> touching, std::vector<ContactEvent>& out);
    // A body that leaves the world ends its contacts without exits.
    void forget(uint64_t id);
    void clear() { previous_.clear(); }
    const std::vector<Touch>& touching() const { return previous_; }

  private:
    std::vector<Touch> previous_;
};

}  // namespace cardgame
