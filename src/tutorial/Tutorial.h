#pragma once

#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"

namespace cardgame {

// Leads a first-time player through the store: four intro panels, then seven tasks in a fixed order
// (pick up a box, put its products on the rack, bin the empty box, set a price, open the shop, serve a
// customer, order stock). The store's operations call the hooks; the step lives in the saved
// "TutorialStatus", so a restart resumes where the player left off.
//
// A task the player does before its turn sets its caller's one-shot key, so its hook never calls
// again. To keep the tutorial from waiting for it for good, every advance skips the steps whose task
// is already done, and so does the start-up.
class Tutorial : public Component {
  public:
    static constexpr int kSteps = 7;  // arrow points; "TutorialStatus" 7 is the end

    Ref<GameObject> MainPlayer;  // the body: turned by the viewpoint's heading, its head by its pitch
    Ref<GameObject> LookDustbin;
    Ref<GameObject> LookSetPrice;
    Ref<GameObject> LookShopStatus;
    Ref<GameObject> LookCheckOut;
    Ref<GameObject> LookDoor;                    // no step uses it
    std::vector<Ref<GameObject>> TutorialArrow;  // the arrow's point at each step 0 to 6
    Ref<GameObject> Arrow;
    Ref<GameObject> inGameScreen;
    Ref<GameObject> joyStick;
    Ref<GameObject> touchPad;
    Ref<GameObject> startPanel;
    Ref<GameObject> instructionpanel;
    Ref<GameObject> lookPanel;
    Ref<GameObject> movePanel;
    Ref<GameObject> TutorialPanel;
    Ref<Text> TutorialTxt;

    static void describe(TypeBuilder<Tutorial>& t);
    // The tutorial of this run, or null.
    static Ref<Tutorial> instance(Runtime& runtime);

    void awake() override;
    void start() override;
    void onDisable() override;
    void onApplicationQuit() override;

    // Carries the body to `target` in 1.5 s, turning it by the viewpoint's heading and the head to
    // its pitch. Nothing once the tutorial has ended.
    void LookTowardsNext(const Ref<GameObject>& target);
    void ShowArrow(const Ref<GameObject>& target);
    // Shows `msg` for 5 seconds, replacing whatever message was showing.
    void ShowTutorial(const std::string& msg);
    void DisableTutorial();

    // The intro panels' controls.
    void StartPanel();
    void InstructionPanel();
    void LookPanel();
    void MovePanel();

    // The task hooks; each advances only from its own step.
    void PikBox();
    void ItemPlace();
    void TrashBox();
    void SetPrice();
    void ShopOpen();
    void ChekOutItems();
    void OrderItems();
    void EndTutorial();

    // The player took or left the checkout position: the arrow goes while they serve and comes back
    // at the current step's point when they leave without the step having moved on.
    void CheckOut();
    void LeaveCheckOut();

    int step() const;
    bool ended() const;

  private:
    void SetOpenState();
    void Look();
    void MoveJoy();
    // Moves the step on from `from` only, past every task already done, and shows the arrow there.
    void advance(int from);
    // Moves the step past tasks already done; past the last one the tutorial ends.
    void skipDone();
    void showArrowAtStep();

    static constexpr float kCarrySeconds = 1.5f;
    static constexpr double kMessageSeconds = 5;
    static constexpr double kIntroSeconds = 1.5;
};

}  // namespace cardgame
