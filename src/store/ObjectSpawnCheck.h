#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// The placement preview of a carried shelf: green while it touches nothing solid, red while it does.
// It keeps every solid it touches, so the end of one contact leaves it red while another goes on.
// The floor it stands on, triggers and the carried shelf itself never count. One that must stand on
// the store's floor (`keepOnFloor`) is red too wherever its middle is over anything else: past a wall,
// out in the street, where a placed shelf could never be reached again.
class ObjectSpawnCheck : public Component {
  public:
    static constexpr Vec4 kClear{0, 1, 0, 0.5f};
    static constexpr Vec4 kBlocked{1, 0, 0, 0.32f};
    static constexpr const char* kFloor = "Floor";

    Ref<MeshRenderer> Mat;  // the preview's look, whose colour shows the state
    bool isSpawn = true;    // touches nothing
    Ref<GameObject> carried;  // the shelf the preview belongs to: its own colliders never count
    bool keepOnFloor = false;

    static void describe(TypeBuilder<ObjectSpawnCheck>& t);

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // Asks the physics world what the preview overlaps where it is now, instead of waiting for the
    // next step's contacts: after a turn or a walk the answer is the current one.
    void Recheck();
    int touchingCount() const { return static_cast<int>(touching.size()); }

  private:
    bool counts(const Collider& other) const;
    void touch(Collider& other);
    // Forgets solids that were destroyed, switched off or left the world without an exit.
    void prune();
    // Straight down from the preview's middle, the first solid is the store's floor.
    bool overFloor() const;
    void show();

    std::vector<Ref<Collider>> touching;
};

}  // namespace cardgame
