#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/Tween.h"

namespace cardgame {

class DetectCollision;

// A piece of shelf furniture: the first child of the shelf's root, with the shelf's own collider
// (tagged "Shelf", highlighted by the aim) and its slots. A shelf that holds products is locked: its
// collider is off, so it can be neither highlighted nor picked up.
//
// An empty shelf is moved: picked up to a carry point, a placement preview shown in front of the
// player (green where it fits, red where it touches something), turned in 45-degree steps and placed,
// when it glides to the preview and settles on the floor. While it is away from the floor, its place
// is free for walkers; once settled, its new place is carved out of the walkable area.
class Shelf : public Component {
  public:
    static constexpr const char* kTag = "Shelf";
    // The physics layer of the frame's solids: the aim looks past them, to the shelf's own collider
    // or, on a locked shelf, to its products and labels.
    static constexpr int kFrameLayer = 8;
    static constexpr float kRotateSeconds = 0.2f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kFloorY = 0.03f;
    static constexpr float kVegieY = 0.2f;

    float t = 0.5f;  // duration of the shelf's moves, seconds
    Ref<GameObject> ShelfPos;  // the placement preview's template, with an ObjectSpawnCheck
    Ref<Collider> SelfCollider;
    bool Vegie = false;
    std::vector<Ref<GameObject>> shelfParts;  // the slots; a part with children holds products
    int shelfChilds = 0;                      // parts holding products at the last recount

    static void describe(TypeBuilder<Shelf>& t);

    void awake() override;
    void onEnable() override;
    void start() override;

    // Recounts the stocked parts and locks a stocked shelf. Finding none does not unlock it: that
    // waits for the next SetSelfCollider(true), when a carried box is thrown.
    void CheckShelfStatus();
    // The own collider follows `en` while no part holds products, and stays off otherwise.
    void SetSelfCollider(bool en);

    // Carries the shelf to `parent` and shows the preview, facing as the player does. Each carry
    // starts its turns from there.
    void PikShelf(GameObject& parent);
    // Turns the preview one step further than it was last sent: quick presses add up, each a step.
    void RotateShelf();
    // Refused (false) while the preview touches something. Otherwise the shelf glides to the
    // preview's place and facing and settles on the floor.
    bool PlaceShelf();

    Ref<GameObject> mainShelf() const { return MainShelf; }
    Ref<GameObject> preview() const { return dumy; }
    // Picked up, or still on its way to where it was placed.
    bool moving() const { return carried || gliding; }

  private:
    void Settle();

    Ref<DetectCollision> detect;
    int RotateOffset = 1;  // the multiple of yRot the next turn sends the preview to
    float yRot = 45;
    Ref<GameObject> dumy;  // the preview while the shelf is carried
    Ref<GameObject> MainShelf;
    bool carried = false;
    bool gliding = false;
    Tween turn;
};

}  // namespace cardgame
