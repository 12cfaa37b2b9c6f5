#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Runtime.h"
#include "store/CashierDesk.h"
#include "store/Crowd.h"
#include "store/DetectCollision.h"
#include "store/NPCSpawner.h"
#include "store/Placement.h"

namespace cardgame {

// Every walking character of the store: a customer, the card-battle opponent (`isPlayAI`), a street
// walker (`iscrowd`) or a seated figure (`isSit`). The spawner or the scene sets the flags before the
// character's start. The agent does the walking; this chooses destinations, reacts to the scene's
// named triggers and drives the animator of the character's body (child 0).
//
// Distances are taken on the floor plane: the points lie on the floor while the body's origin is at
// its feet, and a point's height never matters to who has reached it.
class NPC : public Component {
  public:
    // Names of the scene's points and triggers.
    static constexpr const char* kEnter = "Enter";
    static constexpr const char* kNext = "Next_Pos";
    static constexpr const char* kExitPos = "Exit_Pos";
    static constexpr const char* kExit = "Exit";
    static constexpr const char* kEndPos = "EndPos";
    static constexpr const char* kEndRPos = "EndRPos";
    static constexpr const char* kAIPlay = "AI_Play";
    static constexpr const char* kCheckOutPos = "CheckOut_Pos";
    static constexpr const char* kLB = "LB";
    static constexpr const char* kRB = "RB";
    static constexpr const char* kLeftBoundry = "LeftBoundry";
    static constexpr const char* kRightBoundry = "RightBoundry";
    static constexpr const char* kAIPlayerTag = "AIPlayer";
    // Animator names.
    static constexpr const char* kSpeed = "Speed";
    static constexpr const char* kPickupMedium = "PickupMedium";
    static constexpr const char* kHandMoney = "HandMoney";
    static constexpr const char* kSit = "Sit";
    // Reaches of the per-frame tests.
    static constexpr float kWayPointReach = 0.5f;
    static constexpr float kStandReach = 0.2f;
    static constexpr float kBrowseSeconds = 0.6f;
    static constexpr double kPickSeconds = 1.1;
    static constexpr int kMostPicks = 5;

    Ref<Animator> anim;
    Ref<GameObject> EnterPoint, next, checkOutPos, ExitPos, Exit, EndPoint, EndRPoint, AIPlay;
    bool shoping = false;
    bool checkOut = false;
    Ref<GameObject> CashDolor, Card;
    Ref<GameObject> ProductParent;  // its parent is the carried bag
    std::vector<Ref<Placement>> ProductHolders;
    std::vector<int> product_ID;
    bool isSit = false;
    bool isPlayAI = false;
    bool iscrowd = false;
    bool isleft = false;
    float t = 0;
    float lookingSpeed = 5;
    float animSpeed = 1;

    static void describe(TypeBuilder<NPC>& t);

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    // Shows or hides the bag.
    void BagStatus(bool en);
    // Walks to `startPos`; once the agent has arrived there, on to the place `finalPos` gives at that
    // moment (none: the character has left the line and stays). Run by the checkout queue.
    Routine MOveToCheckOUt(Vec3 startPos, std::function<std::optional<Vec3>()> finalPos);
    void MoveToNext(const Vec3& nextPos);
    void CheckOutMethod();
    void CheckOut();
    void ExitFromShop();
    void SetIdle();
    void StartMoving(const GameObject& point);
    void StartCheckOutOnTigger();
    void CheckForCheckOut();
    void ChangeCashParent();

    // The spawner that counts this character; the character lowers that count once, when it is
    // removed at an end point or a boundary.
    void countedBy(NPCSpawner& spawner);
    void countedBy(Crowd& crowd);
    bool counted() const { return spawnerCount_ || crowdCount_; }

    // The agent has arrived: it reports 0, or it is held just short of its end by others.
    static bool arrived(const NavAgent& agent);

    bool toEnter() const { return ToEnter; }
    bool paysCash() const { return checkout; }
    const Vec3& destinationChosen() const { return runawayDestination; }
    const Ref<GameObject>& shoppingPoint() const { return pos; }

  private:
    // Finds the way's points; returns the street's ends ("LB", "RB").
    std::array<Ref<GameObject>, 2> findPoints();
    void enterStep();
    void sitDown();
    void Purchasing();
    void PikProduct();
    Routine PikRackProducts(double seconds);
    void leaveEmptyHanded();
    void WaitForCheckOut();
    void CheckStatusWalking();
    void ProductsCheckOut();
    bool readyToCheckOut();
    Routine GetProducts();
    void EnableCash(bool cash);
    void DisablePayment();
    void ExitPointShop();
    void ExitEndShop();
    void Direction_Manager(const Vec3& whereTolook);
    void headFor(const Vec3& point);
    void setSpeed(float value);
    void standStill();
    bool within(const Vec3& point, float reach) const;
    bool standingAt(const Vec3& point) const;
    void removeSelf();
    Ref<GameObject> choosePoint() const;
    void playCue(bool checkoutAlert);

    Ref<NPCSpawner> nPCSpawner;
    Ref<GameManager> gameManager;
    Ref<CashierDesk> cashierDesk;
    // Kept for the scene to fill; nothing reads them.
    Ref<GameObject> player;
    Ref<RigidBody> rb;
    float runawayDistance = 0;
    Ref<Collider> CheckOutColider;
    Ref<NavAgent> agent;
    Ref<GameObject> leftBoundrty, rightBoundry;
    bool ToEnter = true;
    Vec3 runawayDestination{0};
    Ref<DetectCollision> detect;
    Ref<GameObject> pos;
    bool checkout = false;
    bool checoutStatus = false;
    // Who counts this character, and whether it has been removed (its count lowered) already.
    Ref<NPCSpawner> spawnerCount_;
    Ref<Crowd> crowdCount_;
    bool removed_ = false;
    bool leftQueue_ = false;  // its place in the checkout queue has been given up
};

}  // namespace cardgame
