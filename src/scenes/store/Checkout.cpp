#include "scenes/store/Checkout.h"

#include <cmath>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/store/StoreContext.h"
#include "store/AimButton.h"
#include "store/CashierDesk.h"
#include "store/CheckPointPos.h"
#include "store/DetectCollision.h"
#include "store/NPC.h"

namespace cardgame {

namespace {

constexpr int kNotes[] = {1, 5, 10, 20, 50};

float yawToward(Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    return glm::degrees(std::atan2(d.x, d.z) - std::atan2(math::kForward.x, math::kForward.z));
}

GameObject& box(Runtime& runtime, GameObject& parent, std::string name, Vec3 at, const CounterPiece& look) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(at);
    GameObject& shape = runtime.createObject("Shape", &object);
    shape.transform().setLocalScale(look.size);
    shape.addComponent<MeshRenderer>(MeshShape::Box, look.colour);
    return object;
}

// The till's drawer: its first child holds the laid-out notes, which appear at the spawn point and
// fly to one of the spots; one template per note.
void buildNotes(StoreContext& store, GameObject& counter, CashierDesk& desk) {
    const CheckoutContent& c = store.content.checkout;
    Runtime& runtime = store.runtime;
    GameObject& drawer = runtime.createObject("CashDrawer", &counter);
    runtime.createObject("Cash_Parent", &drawer);
    GameObject& spawn = runtime.createObject("C_SpawnPos", &drawer);
    spawn.transform().setLocalPosition(c.noteSpawn);
    desk.C_SpawnPos = spawn;
    for (size_t i = 0; i < c.noteSpots.size(); ++i) {
        GameObject& spot = runtime.createObject("C_Pos " + std::to_string(i + 1), &drawer);
        spot.transform().setLocalPosition(c.noteSpots[i]);
        desk.C_Pos.emplace_back(spot);
    }
    Ref<GameObject>* templates[] = {&desk.D_1, &desk.D_5, &desk.D_10, &desk.D_20, &desk.D_50};
    for (size_t i = 0; i < std::size(kNotes); ++i) {
        GameObject& note = runtime.createTemplate("D_" + std::to_string(kNotes[i]));
        GameObject& shape = runtime.createObject("Shape", &note);
        shape.transform().setLocalScale(c.noteSize);
        shape.addComponent<MeshRenderer>(MeshShape::Box, c.noteColours[i]);
        *templates[i] = note;
    }
}

// The bill and the waiting text at the top, the cash panel on the left and the card machine on the
// right: the products on the counter and the customer's held note stay clear in the middle.
GameObject& buildScreen(StoreContext& store, CashierDesk& desk) {
    const CheckoutContent& c = store.content.checkout;
    UiKit& ui = store.ui;
    GameObject& screen = ui.fill("CheckoutScreen", store.hud);
    PanelToggle& toggle = screen.addComponent<PanelToggle>();
    toggle.panel = screen;
    desk.CheckOutEvent.bind(toggle, "Open");
    desk.LeaveEvent.bind(toggle, "Close");

    Image& bar = ui.image("TotalBar", screen, c.hud["TotalBar"]);
    ui.text("TotalLabel", bar.gameObject(), c.hud["TotalLabel"]);
    desk.TotalCheckOut = Ref<Text>(ui.text("TotalCheckOut", bar.gameObject(), c.hud["TotalCheckOut"]));
    desk.TotalBar = bar.gameObject();
    bar.gameObject().setActive(false);
    desk.waitingTxt = ui.text("waitingTxt", screen, c.hud["waitingTxt"]).gameObject();

    // Cash: what was handed over, and the change panel with its notes.
    const WidgetSet& w = c.cash;
    GameObject& cash = ui.image("CashPayment", screen, w["CashPayment"]).gameObject();
    ui.text("ReceivedLabel", cash, w["ReceivedLabel"]);
    desk.ReceivedCash = Ref<Text>(ui.text("ReceivedCash", cash, w["ReceivedCash"]));
    GameObject& change = ui.node("changePanel", cash, w["changePanel"]);
    ui.text("ChangeLabel", change, w["ChangeLabel"]);
    desk.ChangeCash = Ref<Text>(ui.text("ChangeCash", change, w["ChangeCash"]));
    ui.text("GivingLabel", change, w["GivingLabel"]);
    desk.GivingCash = Ref<Text>(ui.text("GivingCash", change, w["GivingCash"]));
    for (const int note : kNotes) {
        const std::string name = "Note" + std::to_string(note);
        ui.button(name, change, w[name]).onClick.bind(desk, "GiveChangeDollor", note);
    }
    ui.button("ResetChangeBtn", change, w["ResetChangeBtn"], desk, "ResetChange");
    ui.button("OkChangeBtn", change, w["OkChangeBtn"], desk, "OkGiveChange");
    desk.CashPayment = cash;
    desk.changePanel = change;
    change.setActive(false);
    cash.setActive(false);

    // Card: the machine's screen and its keypad; 1-9 in rows, then clear, 0 and backspace.
    const WidgetSet& k = c.card_panel;
    GameObject& card = ui.image("CardPayment", screen, k["CardPayment"]).gameObject();
    GameObject& atm = ui.image("ATM_Screen", card, k["ATM_Screen"]).gameObject();
    desk.machineTotalTxt = Ref<Text>(ui.text("machineTotalTxt", atm, k["machineTotalTxt"]));
    Text& status = ui.text("AmountStatusTxt", atm, k["AmountStatusTxt"]);
    status.colour = CashierDesk::kGrey;
    status.gameObject().setActive(false);
    desk.AmountStatusTxt = Ref<Text>(status);
    GameObject& machine = ui.node("Machine", card, k["Machine"]);
    const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "<"};
    for (int i = 0; i < 12; ++i) {
        WidgetSpec key = k["Key"];
        key.position = k["KeyGrid"].position + Vec2(c.keyStep.x * static_cast<float>(i % 3),
                                                     -c.keyStep.y * static_cast<float>(i / 3));
        key.text = keys[i];
        const std::string label = keys[i];
        if (label == "C") {
            ui.button("KeyClear", machine, key, desk, "MachineClear");
        } else if (label == "<") {
            ui.button("KeyBack", machine, key, desk, "MachineBackspace");
        } else {
            ui.button("Key" + label, machine, key).onClick.bind(desk, "MachineCashBtn", label);
        }
    }
    ui.button("KeyOk", machine, k["KeyOk"], desk, "GetMachinePayment");
    desk.CardPayment = card;
    desk.ATM_Screen = atm;
    desk.Machine = machine;
    atm.setActive(false);
    machine.setActive(false);
    card.setActive(false);

    screen.setActive(false);
    return screen;
}

}  // namespace

CheckoutContent readCheckoutContent(const ContentNode& checkout) {
    checkout.allow({"standBehind", "standAlong", "walkSeconds", "reach", "checkPoint", "notes", "card", "hud", "cash",
                    "cardPanel"});
    CheckoutContent c;
    c.standBehind = checkout.real("standBehind", 0.2f, 3);
    c.standAlong = checkout.real("standAlong", -3, 3);
    c.walkSeconds = checkout.real("walkSeconds", 0.05f, 5);
    c.reach = checkout.real("reach", 0.5f, 20);
    const ContentNode point = checkout.object("checkPoint");
    point.allow({"at", "size"});
    c.checkPointAt = point.vec2("at", -100, 100);
    c.checkPointSize = point.vec3("size", 0.1f, 5);
    const ContentNode notes = checkout.object("notes");
    notes.allow({"spawn", "spots", "size", "colours"});
    c.noteSpawn = notes.vec3("spawn", -5, 5);
    for (const ContentNode& spot : notes.list("spots", 1, 20)) c.noteSpots.push_back(spot.asVec3(-5, 5));
    c.noteSize = notes.vec3("size", 0.001f, 1);
    for (const ContentNode& colour : notes.list("colours", std::size(kNotes), std::size(kNotes)))
        c.noteColours.push_back(colour.asColour());
    const ContentNode card = checkout.object("card");
    card.allow({"at", "size", "colour"});
    c.cardAt = card.vec3("at", -5, 5);
    c.card = {card.vec3("size", 0.001f, 1), card.colour("colour")};
    c.hud = WidgetSet::read(checkout.object("hud"),
                            {"CheckOutBtn", "LeaveCheckOutBtn", "TotalBar", "TotalLabel", "TotalCheckOut", "waitingTxt"});
    c.cash = WidgetSet::read(checkout.object("cash"),
                             {"CashPayment", "ReceivedLabel", "ReceivedCash", "changePanel", "ChangeLabel",
                              "ChangeCash", "GivingLabel", "GivingCash", "Note1", "Note5", "Note10", "Note20",
                              "Note50", "ResetChangeBtn", "OkChangeBtn"});
    const ContentNode panel = checkout.object("cardPanel");
    c.card_panel = WidgetSet::read(panel, {"CardPayment", "ATM_Screen", "machineTotalTxt", "AmountStatusTxt",
                                           "Machine", "Key", "KeyGrid", "KeyOk"});
    c.keyStep = c.card_panel["Key"].size + Vec2(12);  // keys with a small gap between them
    return c;
}

void buildCheckout(StoreContext& store) {
    const CheckoutContent& c = store.content.checkout;
    const FurniturePiece& piece = store.content.furniture.counter;
    Runtime& runtime = store.runtime;
    const Ref<GameObject> found = runtime.findByName("CheckoutCounter");
    if (!found) throw std::logic_error("buildCheckout: the furniture has no CheckoutCounter");
    GameObject& counter = *found;
    CashierDesk& desk = counter.addComponent<CashierDesk>();

    // Behind the counter (its -Z), looking straight across it.
    GameObject& point = runtime.createObject("checkoutPoint", &counter);
    point.transform().setLocalPosition({c.standAlong, 0, -(piece.size.z / 2 + c.standBehind)});
    const Vec3 stand = point.transform().position();
    const float yaw = yawToward(stand, counter.transform().transformPoint({c.standAlong, 0, 0}));
    desk.checkoutPoint = point;
    desk.cashierRot = {0, yaw, 0};
    desk.cashierLeaveRot = {0, yaw, 0};
    desk.t = c.walkSeconds;
    desk.standHeight = store.content.player.start.y;
    desk.Player = runtime.findByName("Player");
    desk.MoveControlls = store.hud.transform().find("TouchControlls");
    desk.Buyed_Paret = runtime.createObject("Buyed_Paret", &counter);
    buildNotes(store, counter, desk);
    desk.CardObject = box(runtime, counter, "CardObject", c.cardAt, c.card);
    desk.CardObject->setActive(false);

    // The trigger where the customer at the front of the line stands.
    GameObject& trigger = runtime.createObject(NPC::kCheckOutPos);
    trigger.transform().setPosition({c.checkPointAt.x, 0, c.checkPointAt.y});
    BoxCollider& volume = trigger.addComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = c.checkPointSize;
    volume.center = {0, c.checkPointSize.y / 2, 0};
    trigger.addComponent<CheckPointPos>();

    buildScreen(store, desk);
    Button& step = store.ui.button("CheckOutBtn", store.hud, c.hud["CheckOutBtn"], desk, "CheckOut");
    step.gameObject().setActive(false);
    AimButton& aim = counter.addComponent<AimButton>();
    aim.button = step.gameObject();
    aim.reach = c.reach;
    // One leave control: the counter's own, which the scan also hides.
    Button& leave = store.ui.button("LeaveCheckOutBtn", store.hud, c.hud["LeaveCheckOutBtn"], desk, "LeaveDesk");
    leave.gameObject().setActive(false);
    desk.leaveBtn = leave.gameObject();
    store.detect.Leave_ChashierDesk = leave.gameObject();
}

}  // namespace cardgame
