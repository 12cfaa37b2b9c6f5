#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Runtime.h"

namespace cardgame {

class NavAgent;

// The line in front of the checkout counter: a fixed row of places, front first, and the customers in
// the order they reached the line. Index 0 is the front, the customer being served. A joining customer
// walks to the entrance point, then to its place; when the front one leaves, everyone in the line
// moves up a place.
class WaitingQueue : public Component {
  public:
    static constexpr float kInPlaceReach = 0.4f;

    std::vector<Ref<GameObject>> guestList;
    std::vector<Ref<GameObject>> CheckOutPoints;  // the places, front first; their number is the capacity
    Ref<GameObject> EntrancePoints;
    std::vector<Vec3> positionList;
    Vec3 entrancePosition{0};

    static void describe(TypeBuilder<WaitingQueue>& t);
    // The live queue of this run, or null.
    static Ref<WaitingQueue> instance(Runtime& runtime);

    void awake() override;
    void start() override;

    void GenerateWaitingQueue(const std::vector<Vec3>& positions);
    bool CanAddGuest() const;
    void AddAIGuest(NavAgent& agent);
    void AddGuest(GameObject& guest);
    // Drops the front guest and moves the others up; null when the line is empty.
    Ref<GameObject> GetFirstInQueue();
    // Drops `guest` wherever it stands in the line and moves those behind it up; nothing when it is
    // not in the line.
    void LeaveQueue(GameObject& guest);

    // How many guests, from the front, stand at their places with their walk done.
    int guestsInPlace() const;
    // The place of `guest` now, or none when it is no longer in the line.
    std::optional<Vec3> placeOf(const Ref<GameObject>& guest) const;

  private:
    void RelocateAllGuests();
    // A guest at the entrance: its place in the line, behind those who got there before it.
    std::optional<Vec3> reachLine(const Ref<GameObject>& guest);
    bool inLine(const Ref<GameObject>& guest) const;

    // The guests that reached the line, in front of those still on their way to the entrance.
    std::vector<Ref<GameObject>> inLine_;
};

}  // namespace cardgame
