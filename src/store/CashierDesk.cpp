#include "store/CashierDesk.h"

#include <charconv>

#include "core/GameManager.h"
#include "core/Prefs.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Singleton.h"
#include "platform/tween/TweenEngine.h"
#include "store/DayLedger.h"
#include "store/DetectCollision.h"
#include "store/NPC.h"
#include "store/NPCSpawner.h"
#include "store/ProductData.h"
#include "tutorial/Tutorial.h"

namespace cardgame {

void CashierDesk::describe(TypeBuilder<CashierDesk>& t) {
    t.name("CashierDesk");
    t.field("gameManager", &CashierDesk::gameManager);
    t.field("detectCollision", &CashierDesk::detectCollision);
    t.field("checkoutPoint", &CashierDesk::checkoutPoint);
    t.field("cashierPos", &CashierDesk::cashierPos);
    t.field("cashierRot", &CashierDesk::cashierRot);
    t.field("cashierLeaveRot", &CashierDesk::cashierLeaveRot);
    t.field("t", &CashierDesk::t);
    t.field("standHeight", &CashierDesk::standHeight);
    t.field("Player", &CashierDesk::Player);
    t.field("MoveControlls", &CashierDesk::MoveControlls);
    t.field("leaveBtn", &CashierDesk::leaveBtn);
    t.field("CheckOutEvent", &CashierDesk::CheckOutEvent);
    t.field("LeaveEvent", &CashierDesk::LeaveEvent);
    t.field("StartCheckOut", &CashierDesk::StartCheckOut);
    t.field("giveChange", &CashierDesk::giveChange);
    t.field("CheckkOutCustomer", &CashierDesk::CheckkOutCustomer);
    t.field("ChangeGiven", &CashierDesk::ChangeGiven);
    t.field("C_Pos", &CashierDesk::C_Pos);
    t.field("C_SpawnPos", &CashierDesk::C_SpawnPos);
    t.field("Cash_Parent", &CashierDesk::Cash_Parent);
    t.field("D_50", &CashierDesk::D_50);
    t.field("D_20", &CashierDesk::D_20);
    t.field("D_10", &CashierDesk::D_10);
    t.field("D_5", &CashierDesk::D_5);
    t.field("D_1", &CashierDesk::D_1);
    t.field("ChargePayment", &CashierDesk::ChargePayment);
    t.field("CardObject", &CashierDesk::CardObject);
    t.field("Buyed_Paret", &CashierDesk::Buyed_Paret);
    t.field("TotalProductsBuy", &CashierDesk::TotalProductsBuy);
    t.field("customerProducts", &CashierDesk::customerProducts);
    t.field("received", &CashierDesk::received);
    t.field("change", &CashierDesk::change);
    t.field("giving", &CashierDesk::giving);
    t.field("total", &CashierDesk::total);
    t.field("machineTotal", &CashierDesk::machineTotal);
    t.field("TotalBar", &CashierDesk::TotalBar);
    t.field("waitingTxt", &CashierDesk::waitingTxt);
    t.field("Machine", &CashierDesk::Machine);
    t.field("changePanel", &CashierDesk::changePanel);
    t.field("CashPayment", &CashierDesk::CashPayment);
    t.field("CardPayment", &CashierDesk::CardPayment);
    t.field("ATM_Screen", &CashierDesk::ATM_Screen);
    t.field("machineTotalTxt", &CashierDesk::machineTotalTxt);
    t.field("AmountStatusTxt", &CashierDesk::AmountStatusTxt);
    t.field("TotalCheckOut", &CashierDesk::TotalCheckOut);
    t.field("ReceivedCash", &CashierDesk::ReceivedCash);
    t.field("ChangeCash", &CashierDesk::ChangeCash);
    t.field("GivingCash", &CashierDesk::GivingCash);
    t.field("d", &CashierDesk::d);
    t.operation("CheckOut", &CashierDesk::CheckOut);
    t.operation("LeaveDesk", &CashierDesk::LeaveDesk);
    t.operation("CheckoutStatus", &CashierDesk::CheckoutStatus);
    t.operation("PaymentMethod", &CashierDesk::PaymentMethod);
    t.operation("PayCashMethod", &CashierDesk::PayCashMethod);
    t.operation("HandleCashPayment", &CashierDesk::HandleCashPayment);
    t.operation("GiveChangeDollor", &CashierDesk::GiveChangeDollor);
    t.operation("GiveChangeCents", &CashierDesk::GiveChangeCents);
    t.operation("ResetChange", &CashierDesk::ResetChange);
    t.operation("OkGiveChange", &CashierDesk::OkGiveChange);
    t.operation("NextCustomerPos", &CashierDesk::NextCustomerPos);
    t.operation("ResetCashPayment", &CashierDesk::ResetCashPayment);
    t.operation("DisableCash", &CashierDesk::DisableCash);
    t.operation("PayCardMethod", &CashierDesk::PayCardMethod);
    t.operation("EnableMachine", &CashierDesk::EnableMachine);
    t.operation("MachineCashBtn", &CashierDesk::MachineCashBtn);
    t.operation("MachineClear", &CashierDesk::MachineClear);
    t.operation("MachineBackspace", &CashierDesk::MachineBackspace);
    t.operation("GetMachinePayment", &CashierDesk::GetMachinePayment);
    t.operation("DisableMachine", &CashierDesk::DisableMachine);
    t.operation("NextCustomer", &CashierDesk::NextCustomer);
}

Ref<CashierDesk> CashierDesk::instance(Runtime& runtime) { return instanceOf<CashierDesk>(runtime); }

std::string CashierDesk::money(int amount) { return "$" + std::to_string(amount) + ".00"; }

int CashierDesk::parseAmount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

// ---- lifecycle ----

void CashierDesk::awake() { claimIfNone(*this); }

void CashierDesk::start() {
    gameManager = GameManager::instance(runtime());
    detectCollision = DetectCollision::instance(runtime());
    if (checkoutPoint) cashierPos = checkoutPoint->transform().position();
    setMachineText("0");
    if (C_SpawnPos)
        if (const Ref<GameObject> holder = C_SpawnPos->transform().parent())
            if (holder->transform().childCount() > 0) Cash_Parent = holder->transform().child(0);
}

void CashierDesk::playCue(Ref<AudioSource> GameManager::*cue) const {
    if (gameManager && (*gameManager).*cue) ((*gameManager).*cue)->play();
}

// ---- stepping behind the counter and leaving ----

void CashierDesk::CheckOut() {
    // Stepping in with a box in the hands would hold it before the camera for the whole sale.
    if (StartCheckOut || !Player || (detectCollision && (!detectCollision->isdetect || detectCollision->ispikBox)))
        return;
    if (const Ref<Tutorial> tutorial = Tutorial::instance(runtime())) tutorial->CheckOut();
    playCue(&GameManager::BtnClickFx);
    if (MoveControlls) MoveControlls->setActive(false);
    if (detectCollision) detectCollision->isdetect = false;
    TweenEngine& tweens = runtime().service<TweenEngine>();
    if (const Ref<Camera> camera = Camera::main(runtime()))
        tweens.rotateLocalTo(Ref<GameObject>(camera->gameObject()), Vec3(0), 0.1f);
    tweens.rotateTo(Player, cashierRot, t);
    const Ref<CashierDesk> self(this);
    tweens.moveTo(Player, cashierPos, t).onComplete([self] {
        if (!self) return;
        if (self->leaveBtn) self->leaveBtn->setActive(true);
        self->CheckOutEvent.raise();
        self->StartCheckOut = true;
        if (self->CheckkOutCustomer) self->CheckoutStatus(true);
    });
}

void CashierDesk::LeaveDesk() {
    if (!StartCheckOut) return;
    playCue(&GameManager::BtnClickFx);
    StartCheckOut = false;
    if (leaveBtn) leaveBtn->setActive(false);
    // Left without the step having moved on: the arrow points at the step's task again.
    if (const Ref<Tutorial> tutorial = Tutorial::instance(runtime())) tutorial->LeaveCheckOut();
    if (!CheckkOutCustomer) CheckoutStatus(false);
    if (!Player) return;
    TweenEngine& tweens = runtime().service<TweenEngine>();
    tweens.moveLocalYTo(Player, standHeight, t);
    const Ref<CashierDesk> self(this);
    tweens.rotateTo(Player, cashierLeaveRot, t).onComplete([self] {
        if (!self) return;
        Runtime& rt = self->runtime();
        if (const Ref<Camera> camera = Camera::main(rt))
            rt.service<TweenEngine>().rotateLocalTo(Ref<GameObject>(camera->gameObject()), Vec3(0), 0.1f);
        if (self->MoveControlls) self->MoveControlls->setActive(true);
        if (self->detectCollision) self->detectCollision->isdetect = true;
        self->LeaveEvent.raise();
    });
}

// ---- the customer ----

bool CashierDesk::ServeCustomer(const Ref<NPC>& npc) {
    if (!npc) return false;
    if (!CheckkOutCustomer) CheckkOutCustomer = npc;
    return CheckkOutCustomer == npc;
}

void CashierDesk::CheckoutStatus(bool en) {
    if (waitingTxt) waitingTxt->setActive(!en);
    if (TotalBar) TotalBar->setActive(en);
}

// ---- scanning ----

void CashierDesk::TotalCount(const ProductData& productData) {
    total += productData.Product_Price;
    if (TotalCheckOut) TotalCheckOut->setText(money(total));
}

void CashierDesk::BuyProduct(const Ref<NPC>& npc) {
    ++TotalProductsBuy;
    if (TotalProductsBuy != customerProducts) return;
    billProducts = customerProducts;
    TotalProductsBuy = 0;
    customerProducts = 0;
    const Ref<NPC> customer = npc ? npc : CheckkOutCustomer;
    if (customer) customer->CheckOutMethod();
}

void CashierDesk::recordSale(bool cash) {
    if (const Ref<DayLedger> ledger = DayLedger::instance(runtime())) ledger->RecordSale(total, billProducts, cash);
    billProducts = 0;
}

void CashierDesk::PaymentMethod(bool cashpayment) {
    if (cashpayment)
        PayCashMethod();
    else
        PayCardMethod();
}

// ---- cash ----

void CashierDesk::PayCashMethod() {
    playCue(&GameManager::OpenCashBoxFx);
    if (CashPayment) CashPayment->setActive(true);
    Random& random = runtime().random();
    if (random.range(0, 10) >= 4) {
        received = total + random.range(10, 60);
        giveChange = true;
    } else {
        received = total;
        giveChange = false;
    }
    if (ReceivedCash) ReceivedCash->setText(money(received));
    HandleCashPayment(received);
}

void CashierDesk::HandleCashPayment(int /*rec*/) {
    if (changePanel) changePanel->setActive(true);
    giving = 0;
    change = received - total;
    if (GivingCash) GivingCash->colour = received == total ? kGreen : kRed;
    if (ChangeCash) ChangeCash->setText(money(change));
    if (GivingCash) GivingCash->setText(money(0));
}

Ref<GameObject> CashierDesk::noteTemplate(int c) const {
    switch (c) {
        case 1: return D_1;
        case 5: return D_5;
        case 10: return D_10;
        case 20: return D_20;
        case 50: return D_50;
        default: return {};
    }
}

void CashierDesk::GiveChangeDollor(int c) {
    playCue(&GameManager::CurrencyNoteFx);
    if (ChargePayment) return;
    const Ref<GameObject> note = noteTemplate(c);
    if (!note || !Cash_Parent) return;
    d = Ref<GameObject>(runtime().instantiate(*note, Cash_Parent.get()));
    if (C_SpawnPos) d->transform().setLocalPosition(C_SpawnPos->transform().localPosition());
    d->setActive(true);
    if (!C_Pos.empty()) {
        const Ref<GameObject>& spot = C_Pos[static_cast<size_t>(runtime().random().range(0, static_cast<int>(C_Pos.size())))];
        if (spot) runtime().service<TweenEngine>().moveLocalTo(d, spot->transform().localPosition(), 0.2f);
    }
    ChangeGiven.push_back(d);
    giving += c;
    showGiving();
}

void CashierDesk::GiveChangeCents(int /*c*/) {}

void CashierDesk::showGiving() {
    if (!GivingCash) return;
    GivingCash->setText(money(giving));
    GivingCash->colour = giving < change ? kRed : kGreen;
}

void CashierDesk::ResetChange() {
    playCue(&GameManager::ErrorFx);
    giving = 0;
    showGiving();
    DisableCash();
}

void CashierDesk::DisableCash() {
    if (!Cash_Parent || Cash_Parent->transform().childCount() == 0) return;
    const int n = Cash_Parent->transform().childCount();
    for (GameObject* note : std::vector<GameObject*>(Cash_Parent->transform().children()))
        runtime().destroy(Ref<GameObject>(note));
    ChangeGiven.erase(ChangeGiven.begin(), ChangeGiven.begin() + std::min<size_t>(static_cast<size_t>(n), ChangeGiven.size()));
}

int CashierDesk::laidNotes() const { return Cash_Parent ? Cash_Parent->transform().childCount() : 0; }

void CashierDesk::OkGiveChange() {
    playCue(&GameManager::CheckOutFx);
    if (giving < change) return;
    if (readSetting(runtime(), keys::setCheckOut) == 0) {
        writeSetting(runtime(), keys::setCheckOut, 1);
        if (const Ref<Tutorial> tutorial = Tutorial::instance(runtime())) tutorial->ChekOutItems();
    }
    ChargePayment = true;
    if (gameManager) gameManager->AddCash(total);
    recordSale(true);
    if (giveChange) {
        const bool extra = giving > change;
        if (CheckkOutCustomer && CheckkOutCustomer->anim)
            CheckkOutCustomer->anim->setTrigger(extra ? "ExtraCash" : "ReceiveCash");
        playCue(extra ? &GameManager::GoodReactionFx : &GameManager::NornalReactionFx);
        invoke("DisableCash", kDisableCashSeconds);
    }
    if (changePanel) changePanel->setActive(false);
    // Same delay, so they run in this order: the customer leaves, then the counter is reset.
    invoke("NextCustomerPos", kCashResetSeconds);
    invoke("ResetCashPayment", kCashResetSeconds);
}

void CashierDesk::NextCustomerPos() { sendCustomerOut(); }

void CashierDesk::ResetCashPayment() {
    playCue(&GameManager::BtnClickFx);
    received = change = giving = total = 0;
    for (const Ref<Text>& text : {ChangeCash, GivingCash, ReceivedCash, TotalCheckOut})
        if (text) text->setText(money(0));
    for (const Ref<GameObject>& panel : {CashPayment, changePanel, ATM_Screen})
        if (panel) panel->setActive(false);
    CheckkOutCustomer = {};
    ChargePayment = false;
    setLeaveShown(true);
    releaseScanned();
}

// ---- card ----

void CashierDesk::PayCardMethod() {
    playCue(&GameManager::ItenScanFx);
    for (const Ref<GameObject>& shown : {CardPayment, CardObject, ATM_Screen})
        if (shown) shown->setActive(true);
    EnableMachine();
}

void CashierDesk::EnableMachine() {
    if (Machine) Machine->setActive(true);
    machineTotal = 0;
    setMachineText("0");
    if (AmountStatusTxt) AmountStatusTxt->gameObject().setActive(false);
}

void CashierDesk::setMachineText(std::string text) {
    if (machineTotalTxt) machineTotalTxt->setText(std::move(text));
}

void CashierDesk::MachineCashBtn(std::string btnCash) {
    playCue(&GameManager::AtmBtnFx);
    if (ChargePayment || !machineTotalTxt) return;
    machineTotal = parseAmount(machineTotalTxt->text);
    if (machineTotal <= 0) machineTotalTxt->setText("");  // the leading "0" is replaced
    machineTotalTxt->setText(machineTotalTxt->text + btnCash);
    machineTotal = parseAmount(machineTotalTxt->text);
}

void CashierDesk::MachineClear() {
    playCue(&GameManager::AtmBtnFx);
    if (ChargePayment) return;
    machineTotal = 0;
    setMachineText("0");
}

void CashierDesk::MachineBackspace() {
    playCue(&GameManager::AtmBtnFx);
    if (ChargePayment || !machineTotalTxt) return;
    std::string text = machineTotalTxt->text;
    if (!text.empty()) text.pop_back();
    if (text.empty()) text = "0";
    machineTotal = parseAmount(text);
    setMachineText(std::move(text));
}

void CashierDesk::GetMachinePayment() {
    playCue(&GameManager::CheckOutFx);
    if (ChargePayment) return;
    if (machineTotal == total) {
        if (AmountStatusTxt) {
            AmountStatusTxt->setText(kSuccessText);
            AmountStatusTxt->colour = kGreen;
        }
        ChargePayment = true;
        if (gameManager) gameManager->AddCash(total);
        recordSale(false);
        invoke("DisableMachine", kCardResetSeconds);
        playCue(&GameManager::NornalReactionFx);
    } else {
        playCue(&GameManager::ErrorFx);
        if (AmountStatusTxt) {
            AmountStatusTxt->setText(kErrorText);
            AmountStatusTxt->colour = kRed;
        }
    }
    if (AmountStatusTxt) AmountStatusTxt->gameObject().setActive(true);
}

void CashierDesk::DisableMachine() {
    sendCustomerOut();
    resetMachine();
    ResetCashPayment();
}

void CashierDesk::resetMachine() {
    if (Machine) Machine->setActive(false);
    if (AmountStatusTxt) {
        AmountStatusTxt->setText(kEnterText);
        AmountStatusTxt->colour = kGrey;
    }
    for (const Ref<GameObject>& hidden : {CardObject, CardPayment})
        if (hidden) hidden->setActive(false);
    total = 0;
    machineTotal = 0;
    setMachineText("0");
    if (TotalCheckOut) TotalCheckOut->setText(money(0));
    if (AmountStatusTxt) AmountStatusTxt->gameObject().setActive(false);
    ChargePayment = false;
}

// ---- sending the customer away ----

// Without a customer being served there is nobody to send out. The pending resets are cancelled, so
// the customer leaves once and the next one is not dropped from the queue by a late reset.
void CashierDesk::NextCustomer() {
    if (!CheckkOutCustomer) return;
    for (const char* pending : {"NextCustomerPos", "ResetCashPayment", "DisableMachine", "DisableCash"})
        cancelInvoke(pending);
    clearCounter();
    DisableCash();
    sendCustomerOut();
    resetMachine();
    ResetCashPayment();
    TotalProductsBuy = 0;
    customerProducts = 0;
}

void CashierDesk::sendCustomerOut() {
    if (CheckkOutCustomer) CheckkOutCustomer->ExitFromShop();
}

// The products still lying on the counter's places go where scanned ones go.
void CashierDesk::clearCounter() {
    const Ref<NPCSpawner> spawner = NPCSpawner::instance(runtime());
    if (!spawner) return;
    for (const Ref<GameObject>& place : spawner->CheckOutPos) {
        if (!place) continue;
        for (GameObject* item : std::vector<GameObject*>(place->transform().children())) {
            item->setActive(false);
            if (Buyed_Paret) item->transform().setParent(Buyed_Paret);
        }
    }
}

// The sale is over: its scanned products are sold and gone, or a long day of sales piles them up
// hidden under the holder.
void CashierDesk::releaseScanned() {
    if (!Buyed_Paret) return;
    for (GameObject* product : std::vector<GameObject*>(Buyed_Paret->transform().children()))
        runtime().destroy(Ref<GameObject>(product));
}

void CashierDesk::setLeaveShown(bool shown) {
    // Only behind the counter: the button takes the player away from it. The scene gives the counter
    // and the interaction controller one button, so there is one leave control.
    const bool show = shown && StartCheckOut;
    if (leaveBtn) leaveBtn->setActive(show);
    if (detectCollision && detectCollision->Leave_ChashierDesk) detectCollision->Leave_ChashierDesk->setActive(show);
}

}  // namespace cardgame
