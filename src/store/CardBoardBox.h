#pragma once

#include "platform/anim/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Text3D.h"

namespace cardgame {

class Ads_Manager;
class DetectCollision;

// A delivery box. Its products are exactly the children of `ProductHolder`; the lid opens and
// closes through the animator's "Box_Open" and "Box_Close" states. Lying, it is a physics body
// tagged "Box"; carried, it is frozen under the controller's carry point.
//
// A rewarded box counts down `time` seconds in `TimerTxt` ("01:30") and then vanishes, wherever it
// is. To make one from a copy of a box template, either set `isVideo = true` on an inactive copy
// before activating it, or call `MakeVideo()` on an active one; both show `ShineParticle` and start
// the count at kVideoSeconds. Picking a rewarded box up starts a rewarded video when one can play.
class CardBoardBox : public Component {
  public:
    static constexpr float kVideoSeconds = 90;
    static constexpr float kThrowForce = 400;
    static constexpr float kThrowDelay = 0.5f;

    float t = 0.3f;
    bool ProductPicked = false;  // true after a box with products was opened; nothing reads it
    Ref<GameObject> ProductHolder;
    int ProductId = 0;
    bool isVideo = false;
    Ref<GameObject> ShineParticle;
    float time = kVideoSeconds;
    Ref<Text3D> TimerTxt;

    static void describe(TypeBuilder<CardBoardBox>& t);

    void onEnable() override;
    void start() override;
    void update() override;

    void MakeVideo();
    void PlayBoxDropSound();
    void PikBox(GameObject& parent);
    void RewardOnVideo() {}
    void OpenBox();
    void SetPlaceBtn(bool en);
    void ThrowBox();
    void PlaceItem() {}
    void Throw();
    void DestroyBox();
    // Ends the box: a vanished or binned box is destroyed, and a box in the hands ends the carry.
    void DisableBox();

    // Its throw is waiting to release it: it cannot be taken again until it lies on the floor.
    bool throwPending() const { return throwing; }
    // Opened during this carry (the contents were listed once).
    bool opened() const { return openedThisCarry; }
    int productCount() const;

  private:
    void findManagers();
    void writeTimer(int minutes, int seconds);

    Ref<Ads_Manager> mediation;
    Ref<DetectCollision> detect;
    Ref<RigidBody> rb;
    Ref<Animator> anim;
    bool throwing = false;
    bool openedThisCarry = false;
};

}  // namespace cardgame
