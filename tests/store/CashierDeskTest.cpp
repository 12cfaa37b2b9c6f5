#include "store/CashierDesk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomerWorld.h"
#include "core/GameManager.h"
#include "core/Prefs.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/RecorderAudioBackend.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "store/CheckPointPos.h"
#include "store/StoreProduct.h"

namespace cardgame::testing {
namespace {

// The shipped store with a customer at the front of the line and the player behind the counter.
struct Counter : CustomerWorld {
    Ref<NPC> customer;

    // The customer is at the front of the line; its leaving gives up its place there.
    Counter() {
        customer = standing(point(NPC::kCheckOutPos));
        queue().guestList = {Ref<GameObject>(customer->gameObject())};
        customer->checkOut = true;
    }
    bool customerLeft() { return queue().guestList.empty(); }
    // A customer that stands where it is made: its own steps are off, as while it waits at the counter.
    Ref<NPC> standing(const Vec3& at) {
        const Ref<NPC> npc = make(at);
        world.frames(1);
        npc->setEnabled(false);
        if (const Ref<NavAgent> agent = npc->getComponent<NavAgent>()) agent->setEnabled(false);
        return npc;
    }
    CashierDesk& desk() { return *CashierDesk::instance(runtime()); }
    GameObject& player() { return at("Player"); }
    int cues(std::string_view name) { return runtime().service<AudioService>().recorder()->sourceCount(name); }
    int cash() { return readSetting(runtime(), keys::Cash); }
    std::string text(const Ref<Text>& t) { return t->text; }

    void stepIn() {
        desk().CheckOut();
        world.run(desk().t + 0.1);
    }
    // A product of `id` laid on the counter place `place` by the customer, as it lays its products.
    StoreProduct& lay(int id, int place) {
        GameObject& spot = *spawner().CheckOutPos[static_cast<size_t>(place)];
        GameObject& item = runtime().instantiate(*deliveryUnit(id), &spot);
        StoreProduct& product = *item.getComponent<StoreProduct>();
        product.IsCheckOut = true;
        product.npc = customer;
        return product;
    }
    const GameObject* deliveryUnit(int id) {
        for (const Ref<StoreProduct>& p : runtime().findObjectsOfType<StoreProduct>(true))
            if (p->productData && p->productData->Product_ID == id) return &p->gameObject();
        throw std::runtime_error("no product " + std::to_string(id) + " in the store");
    }
    ProductData& record(int id) { return *detect().ProductsDetails[static_cast<size_t>(id)]; }
    // A sale of one product at `price`, scanned with the customer served.
    void sale(int price, int id = 1) {
        desk().ServeCustomer(customer);
        record(id).Product_Price = price;
        desk().customerProducts = 1;
        lay(id, 0).onTap();
    }
    // Pays cash until the customer hands over more than the bill (`withChange`) or the bill exactly.
    void payCash(bool withChange) {
        for (int i = 0; i < 100; ++i) {
            desk().PayCashMethod();
            if ((desk().receivedAmount() > desk().total) == withChange) return;
        }
        FAIL() << "the customer never paid " << (withChange ? "more" : "exactly");
    }
    void keys(const std::vector<std::string>& pressed) {
        for (const std::string& key : pressed) desk().MachineCashBtn(key);
    }
};

TEST(CashierDesk, ScanningAddsTheRecordsPriceAtTheScanAndAsksForPaymentAfterTheLast) {
    Counter c;
    c.stepIn();
    c.desk().ServeCustomer(c.customer);
    c.desk().customerProducts = 2;
    StoreProduct& first = c.lay(1, 0);
    StoreProduct& second = c.lay(1, 1);
    // The price changes after the products were made: the bill reads the record.
    c.record(1).Product_Price = 12;
    first.onTap();
    EXPECT_EQ(c.desk().total, 12);
    EXPECT_EQ(c.text(c.desk().TotalCheckOut), "$12.00");
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_EQ(first.transform().parent(), c.desk().Buyed_Paret);
    c.record(1).Product_Price = 15;
    second.onTap();
    EXPECT_EQ(c.text(c.desk().TotalCheckOut), "$27.00");
    EXPECT_EQ(c.cues("ItenScanFx"), 2);
    // The last scan: the customer holds out a note or a card.
    EXPECT_TRUE(c.customer->CashDolor->activeSelf() || c.customer->Card->activeSelf());
    EXPECT_EQ(c.desk().TotalProductsBuy, 0);

    // A product on a shelf only plays the scan cue.
    StoreProduct& shelved = c.lay(1, 2);
    shelved.IsCheckOut = false;
    shelved.onTap();
    EXPECT_EQ(c.desk().total, 27);
    EXPECT_EQ(c.cues("ItenScanFx"), 3);
}

struct CashCase {
    const char* name;
    bool withChange;
};

class CashPayment : public ::testing::TestWithParam<CashCase> {};

TEST_P(CashPayment, TheBillIsEarnedOnceTheChangeIsCoveredAndTheCounterResets) {
    Counter c;
    c.stepIn();
    c.sale(30);
    const int before = c.cash();
    c.payCash(GetParam().withChange);
    CashierDesk& d = c.desk();
    EXPECT_TRUE(d.CashPayment->activeSelf());
    EXPECT_TRUE(d.changePanel->activeSelf());
    EXPECT_EQ(c.text(d.ReceivedCash), CashierDesk::money(d.receivedAmount()));
    EXPECT_EQ(c.text(d.ChangeCash), CashierDesk::money(d.changeDue()));
    EXPECT_EQ(c.text(d.GivingCash), "$0.00");

    if (GetParam().withChange) {
        EXPECT_GE(d.changeDue(), 10);
        EXPECT_LE(d.changeDue(), 59);
        EXPECT_EQ(d.GivingCash->colour, CashierDesk::kRed);
        d.OkGiveChange();  // too little laid out: only the cue
        EXPECT_EQ(c.cash(), before);
        EXPECT_TRUE(d.changePanel->activeSelf());
        int laid = 0;
        while (laid < d.changeDue()) {
            d.GiveChangeDollor(5);
            laid += 5;
        }
        EXPECT_EQ(c.text(d.GivingCash), CashierDesk::money(laid));
        EXPECT_EQ(d.GivingCash->colour, CashierDesk::kGreen);
        EXPECT_EQ(static_cast<int>(d.ChangeGiven.size()), laid / 5);
    } else {
        EXPECT_EQ(d.changeDue(), 0);
        EXPECT_EQ(d.GivingCash->colour, CashierDesk::kGreen);
    }
    d.OkGiveChange();
    EXPECT_EQ(c.cash(), before + 30);  // the bill, whatever change was laid out
    EXPECT_EQ(readSetting(c.runtime(), keys::setCheckOut), 1);
    EXPECT_FALSE(d.changePanel->activeSelf());
    d.GiveChangeDollor(5);  // after the payment was accepted: only the cue
    EXPECT_EQ(c.text(d.GivingCash), CashierDesk::money(d.givingAmount()));

    EXPECT_FALSE(c.customerLeft());
    c.world.run(1.3);
    EXPECT_TRUE(c.customerLeft());
    EXPECT_EQ(c.customer->destinationChosen(), c.point(NPC::kExitPos));
    EXPECT_FALSE(d.CheckkOutCustomer);
    EXPECT_EQ(d.total, 0);
    EXPECT_FALSE(d.CashPayment->activeSelf());
    for (const Ref<Text>& t : {d.TotalCheckOut, d.ReceivedCash, d.ChangeCash, d.GivingCash}) EXPECT_EQ(t->text, "$0.00");
    EXPECT_EQ(d.laidNotes(), 0);  // the laid-out notes were taken away
    EXPECT_EQ(c.cash(), before + 30);
}

INSTANTIATE_TEST_SUITE_P(CashierDesk, CashPayment,
                         ::testing::Values(CashCase{"WithChange", true}, CashCase{"Exact", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CashierDesk, NotesFlyOntoTheCounterAndResetTakesThemAllBack) {
    Counter c;
    c.stepIn();
    c.sale(10);
    c.payCash(true);
    CashierDesk& d = c.desk();
    for (int note : {20, 10, 1}) d.GiveChangeDollor(note);
    EXPECT_EQ(d.givingAmount(), 31);
    c.world.run(0.3);
    // Each note has landed on one of the spots.
    for (const Ref<GameObject>& note : d.ChangeGiven) {
        bool onSpot = false;
        for (const Ref<GameObject>& spot : d.C_Pos)
            onSpot |= glm::distance(note->transform().position(), spot->transform().position()) < 1e-3f;
        EXPECT_TRUE(onSpot);
    }
    d.ResetChange();
    EXPECT_EQ(d.givingAmount(), 0);
    EXPECT_EQ(c.text(d.GivingCash), "$0.00");
    EXPECT_EQ(d.GivingCash->colour, CashierDesk::kRed);
    EXPECT_TRUE(d.ChangeGiven.empty());
    c.world.frames(1);
    EXPECT_EQ(d.laidNotes(), 0);
    EXPECT_EQ(c.cues("ErrorFx"), 1);
}

TEST(CashierDesk, TheCardMachineTakesTheRightAmountOnceAndSaysWhenItIsWrong) {
    Counter c;
    c.stepIn();
    c.sale(27);
    CashierDesk& d = c.desk();
    const int before = c.cash();
    d.PaymentMethod(false);
    EXPECT_TRUE(d.Machine->activeSelf());
    EXPECT_TRUE(d.ATM_Screen->activeSelf());
    EXPECT_TRUE(d.CardObject->activeSelf());
    EXPECT_EQ(c.text(d.machineTotalTxt), "0");

    c.keys({"2", "8"});
    d.GetMachinePayment();
    EXPECT_EQ(c.text(d.AmountStatusTxt), CashierDesk::kErrorText);
    EXPECT_EQ(d.AmountStatusTxt->colour, CashierDesk::kRed);
    EXPECT_TRUE(d.AmountStatusTxt->gameObject().activeSelf());
    EXPECT_EQ(c.text(d.machineTotalTxt), "28");  // the amount stays
    EXPECT_EQ(c.cash(), before);

    d.MachineBackspace();
    c.keys({"7"});
    d.GetMachinePayment();
    d.GetMachinePayment();  // a second confirm only plays its cue
    EXPECT_EQ(c.text(d.AmountStatusTxt), CashierDesk::kSuccessText);
    EXPECT_EQ(d.AmountStatusTxt->colour, CashierDesk::kGreen);
    EXPECT_EQ(c.cash(), before + 27);
    c.keys({"5"});  // after the payment: only the cue
    EXPECT_EQ(c.text(d.machineTotalTxt), "27");
    EXPECT_EQ(readSetting(c.runtime(), keys::setCheckOut), 0);  // card payments do not count

    EXPECT_FALSE(c.customerLeft());
    c.world.run(1.1);
    EXPECT_TRUE(c.customerLeft());
    EXPECT_FALSE(d.Machine->activeSelf());
    EXPECT_FALSE(d.CardPayment->activeSelf());
    EXPECT_EQ(c.text(d.machineTotalTxt), "0");
    EXPECT_EQ(c.text(d.AmountStatusTxt), CashierDesk::kEnterText);
    EXPECT_FALSE(d.CheckkOutCustomer);
    EXPECT_EQ(c.cash(), before + 27);
}

struct KeypadCase {
    std::vector<std::string> keys;  // "C" clears, "<" is the backspace
    const char* shown;
    int amount;
};

TEST(CashierDesk, TheKeypadReplacesTheLeadingZeroAndClearsAndBacksUp) {
    const KeypadCase cases[] = {
        {{"0", "7"}, "7", 7},
        {{"1", "2", "5"}, "125", 125},
        {{"x", "5"}, "5", 5},  // a key that is no digit: the next key starts afresh
        {{"1", "2", "5", "<"}, "12", 12},
        {{"4", "<", "<"}, "0", 0},
        {{"9", "9", "C", "3"}, "3", 3},
        {{"2", "1", "4", "7", "4", "8", "3", "6", "4", "7"}, "2147483647", 2147483647},
        {{"2", "1", "4", "7", "4", "8", "3", "6", "4", "8", "6"}, "6", 6},  // past 32 bits: starts afresh
    };
    Counter c;
    CashierDesk& d = c.desk();
    for (const KeypadCase& k : cases) {
        SCOPED_TRACE(k.shown);
        d.EnableMachine();
        for (const std::string& key : k.keys) {
            if (key == "C")
                d.MachineClear();
            else if (key == "<")
                d.MachineBackspace();
            else
                d.MachineCashBtn(key);
        }
        EXPECT_EQ(c.text(d.machineTotalTxt), k.shown);
        EXPECT_EQ(d.machineTotal, k.amount);
    }
    EXPECT_EQ(CashierDesk::parseAmount(""), 0);
    EXPECT_EQ(CashierDesk::parseAmount("12a"), 0);
}

TEST(CashierDesk, NextCustomerNeedsACustomerAndSendsItOutOnceWithTheCounterCleared) {
    Counter c;
    c.stepIn();
    CashierDesk& d = c.desk();
    d.CheckkOutCustomer = {};
    const int clicks = c.cues("BtnClickFx");
    d.NextCustomer();  // nobody being served: nothing happens, not even the reset's click
    EXPECT_EQ(c.cues("BtnClickFx"), clicks);

    // A served customer in front of another in the line; its payment was accepted.
    const Ref<NPC> behind = c.standing(c.point(NPC::kCheckOutPos) + Vec3(0, 0, -0.9f));
    c.queue().guestList = {Ref<GameObject>(c.customer->gameObject()), Ref<GameObject>(behind->gameObject())};
    c.customer->checkOut = behind->checkOut = true;
    d.ServeCustomer(c.customer);
    d.customerProducts = 2;
    StoreProduct& left = c.lay(1, 1);
    c.record(1).Product_Price = 9;
    c.lay(1, 0).onTap();
    c.payCash(true);
    for (int i = 0; i < 6; ++i) d.GiveChangeDollor(10);
    d.OkGiveChange();

    d.NextCustomer();
    EXPECT_EQ(c.customer->destinationChosen(), c.point(NPC::kExitPos));
    EXPECT_FALSE(d.CheckkOutCustomer);
    EXPECT_FALSE(left.gameObject().activeSelf());  // the unscanned product is off the counter
    EXPECT_EQ(left.transform().parent(), d.Buyed_Paret);
    c.world.run(2);  // the cancelled resets do not send anyone else out
    EXPECT_EQ(d.Buyed_Paret->transform().childCount(), 0);  // and it is released with the scanned one
    ASSERT_EQ(c.queue().guestList.size(), 1u);
    EXPECT_EQ(c.queue().guestList.front(), Ref<GameObject>(behind->gameObject()));
    EXPECT_EQ(d.laidNotes(), 0);
}

// Sale after sale, by cash with notes laid out and by card: what each sale made (the scanned
// products, the notes) is released once it is over, so the store holds as many products after the
// twentieth as before the first.
TEST(CashierDesk, SaleAfterSaleLeavesNothingBehind) {
    Counter c;
    c.stepIn();
    CashierDesk& d = c.desk();
    const auto products = [&] { return c.runtime().findObjectsOfType<StoreProduct>(true).size(); };
    const size_t before = products();
    for (int i = 0; i < 20; ++i) {
        d.ServeCustomer(c.customer);
        d.customerProducts = 2;
        c.record(1).Product_Price = 7;
        c.lay(1, 0).onTap();
        c.lay(1, 1).onTap();
        if (i % 2 == 0) {
            c.payCash(true);
            while (d.givingAmount() < d.changeDue()) d.GiveChangeDollor(10);
            d.OkGiveChange();
        } else {
            d.PayCardMethod();
            c.keys({"1", "4"});
            d.GetMachinePayment();
        }
        c.world.run(2.5);
        ASSERT_FALSE(d.CheckkOutCustomer) << "sale " << i;
    }
    EXPECT_EQ(d.Buyed_Paret->transform().childCount(), 0);
    EXPECT_EQ(d.laidNotes(), 0);
    EXPECT_EQ(products(), before);
}

TEST(CashierDesk, ALeavingCustomerTakesItsOwnPlaceInTheLineOnce) {
    Counter c;
    const Ref<NPC> behind = c.standing(c.point(NPC::kCheckOutPos) + Vec3(0, 0, -0.9f));
    c.queue().guestList = {Ref<GameObject>(c.customer->gameObject()), Ref<GameObject>(behind->gameObject())};
    c.customer->checkOut = behind->checkOut = true;
    behind->ExitFromShop();
    behind->ExitFromShop();
    ASSERT_EQ(c.queue().guestList.size(), 1u);
    EXPECT_EQ(c.queue().guestList.front(), Ref<GameObject>(c.customer->gameObject()));
}

TEST(CashierDesk, ACustomerBrushingPastTheCheckpointDoesNotTakeOverTheSale) {
    Counter c;
    CashierDesk& d = c.desk();
    const Ref<NPC> other = c.standing(c.point(NPC::kCheckOutPos) + Vec3(0, 0, -0.9f));
    CheckPointPos& checkpoint = *c.runtime().findByName(NPC::kCheckOutPos)->getComponent<CheckPointPos>();
    checkpoint.onTriggerEnter(*c.customer->getComponent<Collider>());
    EXPECT_EQ(d.CheckkOutCustomer, c.customer);
    checkpoint.onTriggerEnter(*other->getComponent<Collider>());
    EXPECT_EQ(checkpoint.CurrentCustomer, other);
    EXPECT_EQ(d.CheckkOutCustomer, c.customer);
    d.ResetCashPayment();
    checkpoint.onTriggerEnter(*other->getComponent<Collider>());
    EXPECT_EQ(d.CheckkOutCustomer, other);
}

TEST(CashierDesk, AQuickTapOnTheHeldNoteKeepsTheNoteAndCardWithTheCustomer) {
    Counter c;
    c.stepIn();
    c.sale(5);  // the customer holds out its payment
    c.world.run(0.2);
    c.customer->CheckOut();  // tapped before the hand lets go of it
    c.world.run(1.5);
    for (const Ref<GameObject>& held : {c.customer->CashDolor, c.customer->Card}) {
        EXPECT_EQ(held->transform().parent(), Ref<GameObject>(c.customer->gameObject()));
        EXPECT_FALSE(held->activeSelf());
    }
}

TEST(CashierDesk, OneLeaveButtonHiddenFromTheFirstScanUntilTheResetAndTheViewKeepsItsHeight) {
    Counter c;
    CashierDesk& d = c.desk();
    EXPECT_EQ(c.detect().Leave_ChashierDesk, d.leaveBtn);
    const float height = c.player().transform().position().y;
    c.stepIn();
    EXPECT_TRUE(d.leaveBtn->activeSelf());
    EXPECT_TRUE(d.StartCheckOut);
    EXPECT_FALSE(c.at("Canvas/TouchControlls").activeSelf());
    c.sale(8);
    EXPECT_FALSE(d.leaveBtn->activeSelf());
    d.PaymentMethod(false);
    c.keys({"8"});
    d.GetMachinePayment();
    EXPECT_FALSE(d.leaveBtn->activeSelf());
    c.world.run(1.1);
    EXPECT_TRUE(d.leaveBtn->activeSelf());

    d.LeaveDesk();
    EXPECT_FALSE(d.leaveBtn->activeSelf());
    c.world.run(d.t + 0.2);
    EXPECT_FLOAT_EQ(c.player().transform().position().y, height);
    EXPECT_TRUE(c.detect().isdetect);
    EXPECT_TRUE(c.at("Canvas/TouchControlls").activeSelf());
}

}  // namespace
}  // namespace cardgame::testing
