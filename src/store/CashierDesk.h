#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"

namespace cardgame {

class AudioSource;
class DetectCollision;
class GameManager;
class NPC;
struct ProductData;

// The checkout counter. The player steps behind it, scans the products the customer lays down and
// takes the payment: in cash, laying out change in notes until it covers what is due, or by card,
// keying the bill into the card machine. An accepted payment goes into the store's cash and the
// customer walks out; two delayed calls a little later reset the counter for the next one.
class CashierDesk : public Component {
  public:
    static constexpr Vec4 kGreen{0, 1, 0, 1};
    static constexpr Vec4 kRed{1, 0, 0, 1};
    static constexpr Vec4 kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr const char* kSuccessText = "Transaction Successfull!";
    static constexpr const char* kErrorText = "Error! Enter correct Amount.";
    static constexpr const char* kEnterText = "Enter Cash Amount!";
    // Delays of the resets after an accepted payment.
    static constexpr float kDisableCashSeconds = 0.6f;
    static constexpr float kCashResetSeconds = 1.25f;
    static constexpr float kCardResetSeconds = 1.0f;

    Ref<GameObject> checkoutPoint;
    Vec3 cashierPos{0};
    Vec3 cashierRot{0};
    Vec3 cashierLeaveRot{0};
    float t = 0.5f;
    // The body's height on the floor, to which leaving brings it back (the view keeps its height).
    float standHeight = 0;
    Ref<GameObject> Player;
    Ref<GameObject> MoveControlls;
    Ref<GameObject> leaveBtn;
    SceneEvent CheckOutEvent;
    SceneEvent LeaveEvent;
    bool StartCheckOut = false;
    Ref<NPC> CheckkOutCustomer;
    std::vector<Ref<GameObject>> ChangeGiven;
    std::vector<Ref<GameObject>> C_Pos;
    Ref<GameObject> C_SpawnPos;
    Ref<GameObject> D_50, D_20, D_10, D_5, D_1;
    Ref<GameObject> CardObject;
    Ref<GameObject> Buyed_Paret;
    int TotalProductsBuy = 0;
    int customerProducts = 0;
    int total = 0;
    int machineTotal = 0;
    Ref<GameObject> TotalBar;
    Ref<GameObject> waitingTxt;
    Ref<GameObject> Machine;
    Ref<GameObject> changePanel;
    Ref<GameObject> CashPayment;
    Ref<GameObject> CardPayment;
    Ref<GameObject> ATM_Screen;
    Ref<Text> machineTotalTxt;
    Ref<Text> AmountStatusTxt;
    Ref<Text> TotalCheckOut;
    Ref<Text> ReceivedCash;
    Ref<Text> ChangeCash;
    Ref<Text> GivingCash;

    static void describe(TypeBuilder<CashierDesk>& t);
    // The live counter of this run, or null.
    static Ref<CashierDesk> instance(Runtime& runtime);

    // "$27.00": the counter's money text.
    static std::string money(int amount);
    // A keyed amount as a 32-bit decimal integer; a text that does not parse, whole, gives 0.
    static int parseAmount(std::string_view text);

    void awake() override;
    void start() override;

    // Stepping behind the counter and leaving it.
    void CheckOut();
    void LeaveDesk();

    // A customer at the counter asks to be served; it is taken only when nobody is being served.
    // True when `npc` is (now) the customer being served.
    bool ServeCustomer(const Ref<NPC>& npc);
    void CheckoutStatus(bool en);

    // The scan of one product.
    void TotalCount(const ProductData& productData);
    void BuyProduct(const Ref<NPC>& npc);

    void PaymentMethod(bool cashpayment);
    void PayCashMethod();
    void HandleCashPayment(int rec);
    void GiveChangeDollor(int c);
    void GiveChangeCents(int c);
    void ResetChange();
    void OkGiveChange();
    void NextCustomerPos();
    void ResetCashPayment();

    void PayCardMethod();
    void EnableMachine();
    void MachineCashBtn(std::string btnCash);
    // The machine's clear key and backspace, so a mistyped amount can be corrected.
    void MachineClear();
    void MachineBackspace();
    void GetMachinePayment();
    void DisableMachine();

    void NextCustomer();

    int receivedAmount() const { return received; }
    int changeDue() const { return change; }
    int givingAmount() const { return giving; }
    bool paymentAccepted() const { return ChargePayment; }
    // Notes lying on the counter.
    int laidNotes() const;

  private:
    void playCue(Ref<AudioSource> GameManager::*cue) const;
    void showGiving();
    void DisableCash();
    void DisableCashSoon();
    void resetMachine();
    void sendCustomerOut();
    void clearCounter();
    void releaseScanned();
    void setLeaveShown(bool shown);
    Ref<GameObject> noteTemplate(int c) const;
    void setMachineText(std::string text);
    // The bill just paid into the cash, in the day's ledger.
    void recordSale(bool cash);

    Ref<GameManager> gameManager;
    Ref<DetectCollision> detectCollision;
    bool giveChange = false;
    Ref<GameObject> Cash_Parent;
    bool ChargePayment = false;
    int received = 0;
    int change = 0;
    int giving = 0;
    Ref<GameObject> d;
    // The products scanned for the bill being paid, for the day's ledger: the scan count itself is
    // cleared once the last product is scanned, before the payment.
    int billProducts = 0;
};

}  // namespace cardgame
