#include "tutorial/Tutorial.h"

#include <array>

#include "core/Prefs.h"
#include "platform/scene/Singleton.h"
#include "platform/tween/TweenEngine.h"
#include "store/FirstPersonController.h"

namespace cardgame {

namespace {

// The one-shot key of each step's task, as its caller sets it.
constexpr std::array<const SettingKey*, Tutorial::kSteps> kTaskKeys{
    &keys::setBox,  &keys::setItem,     &keys::setTrash, &keys::setprice,
    &keys::setShop, &keys::setCheckOut, &keys::setOrder,
};

void show(const Ref<GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

float signedDegrees(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void Tutorial::describe(TypeBuilder<Tutorial>& t) {
    t.name("Tutorial");
    t.field("MainPlayer", &Tutorial::MainPlayer);
    t.field("LookDustbin", &Tutorial::LookDustbin);
    t.field("LookSetPrice", &Tutorial::LookSetPrice);
    t.field("LookShopStatus", &Tutorial::LookShopStatus);
    t.field("LookCheckOut", &Tutorial::LookCheckOut);
    t.field("LookDoor", &Tutorial::LookDoor);
    t.field("TutorialArrow", &Tutorial::TutorialArrow);
    t.field("Arrow", &Tutorial::Arrow);
    t.field("inGameScreen", &Tutorial::inGameScreen);
    t.field("joyStick", &Tutorial::joyStick);
    t.field("touchPad", &Tutorial::touchPad);
    t.field("startPanel", &Tutorial::startPanel);
    t.field("instructionpanel", &Tutorial::instructionpanel);
    t.field("lookPanel", &Tutorial::lookPanel);
    t.field("movePanel", &Tutorial::movePanel);
    t.field("TutorialPanel", &Tutorial::TutorialPanel);
    t.field("TutorialTxt", &Tutorial::TutorialTxt);
    t.field("step", [](const Tutorial& tutorial) { return tutorial.step(); });
    t.operation("ShowTutorial", &Tutorial::ShowTutorial);
    t.operation("DisableTutorial", &Tutorial::DisableTutorial);
    t.operation("SetOpenState", &Tutorial::SetOpenState);
    t.operation("StartPanel", &Tutorial::StartPanel);
    t.operation("InstructionPanel", &Tutorial::InstructionPanel);
    t.operation("LookPanel", &Tutorial::LookPanel);
    t.operation("Look", &Tutorial::Look);
    t.operation("MovePanel", &Tutorial::MovePanel);
    t.operation("MoveJoy", &Tutorial::MoveJoy);
    t.operation("PikBox", &Tutorial::PikBox);
    t.operation("ItemPlace", &Tutorial::ItemPlace);
    t.operation("TrashBox", &Tutorial::TrashBox);
    t.operation("SetPrice", &Tutorial::SetPrice);
    t.operation("ShopOpen", &Tutorial::ShopOpen);
    t.operation("ChekOutItems", &Tutorial::ChekOutItems);
    t.operation("OrderItems", &Tutorial::OrderItems);
    t.operation("EndTutorial", &Tutorial::EndTutorial);
    t.operation("CheckOut", &Tutorial::CheckOut);
    t.operation("LeaveCheckOut", &Tutorial::LeaveCheckOut);
}

Ref<Tutorial> Tutorial::instance(Runtime& runtime) {
    return instanceOf<Tutorial>(runtime);
}

int Tutorial::step() const {
    return readSetting(runtime(), keys::TutorialStatus);
}

bool Tutorial::ended() const {
    return readSetting(runtime(), keys::Tutorial) == 1;
}

// ---- lifecycle ----

void Tutorial::awake() {
    claim(*this);
}

void Tutorial::start() {
    Runtime& rt = runtime();
    if (ended()) gameObject().setActive(false);
    if (readSetting(rt, keys::FirstOpen) == 1) {
        show(startPanel, false);
        show(instructionpanel, false);
        show(lookPanel, false);
        show(touchPad, true);
        show(joyStick, true);
        show(inGameScreen, true);
        // A save may wait at a task that was done early; it moves on past it.
        if (!ended()) {
            skipDone();
            if (step() == kSteps) EndTutorial();
        }
        showArrowAtStep();
        if (step() == 0) ShowTutorial("Pik The Box!");
    }
    invoke("SetOpenState", 1.0);
}

void Tutorial::onDisable() {
    if (readSetting(runtime(), keys::FirstOpen) == 0) {
        writeSetting(runtime(), keys::Start, 1);
        writeSetting(runtime(), keys::FirstOpen, 1);
    }
}

void Tutorial::onApplicationQuit() {
    SetOpenState();
}

// ---- operations ----

void Tutorial::LookTowardsNext(const Ref<GameObject>& target) {
    if (ended() || !MainPlayer || !target) return;
    TweenEngine& tweens = runtime().service<TweenEngine>();
    const Vec3 facing = target->transform().eulerAngles();
    tweens.moveTo(MainPlayer, target->transform().position(), kCarrySeconds);
    // The body stays upright: it takes the heading, the head the pitch.
    tweens.rotateTo(MainPlayer, {0, facing.y, 0}, kCarrySeconds);
    if (const Ref<FirstPersonController> body = MainPlayer->getComponent<FirstPersonController>();
        body && body->head)
        tweens.rotateLocalTo(body->head, {signedDegrees(facing.x), 0, 0}, kCarrySeconds);
}

void Tutorial::ShowArrow(const Ref<GameObject>& target) {
    if (!Arrow || !target) return;
    Arrow->transform().setPosition(target->transform().position());
    Arrow->transform().setRotation(target->transform().rotation());
    Arrow->setActive(true);
}

void Tutorial::ShowTutorial(const std::string& msg) {
    DisableTutorial();
    if (ended()) return;
    if (TutorialTxt) TutorialTxt->setText(msg);
    show(TutorialPanel, true);
    invoke("DisableTutorial", kMessageSeconds);
}

void Tutorial::DisableTutorial() {
    cancelInvoke("DisableTutorial");
    show(TutorialPanel, false);
}

void Tutorial::SetOpenState() {
    if (readSetting(runtime(), keys::FirstOpen) == 0) writeSetting(runtime(), keys::FirstOpen, 1);
}

void Tutorial::StartPanel() {
    show(startPanel, false);
    SetOpenState();
    if (readSetting(runtime(), keys::StartPanel) == 0) {
        show(instructionpanel, true);
        writeSetting(runtime(), keys::StartPanel, 1);
    }
}

void Tutorial::InstructionPanel() {
    show(instructionpanel, false);
    if (readSetting(runtime(), keys::instPanel) == 0) {
        show(lookPanel, true);
        show(touchPad, true);
        writeSetting(runtime(), keys::instPanel, 1);
    }
}

void Tutorial::LookPanel() {
    if (readSetting(runtime(), keys::lookPanel) != 0) return;
    writeSetting(runtime(), keys::lookPanel, 1);
    invoke("Look", kIntroSeconds);
}

void Tutorial::Look() {
    show(lookPanel, false);
    show(movePanel, true);
    show(joyStick, true);
}

void Tutorial::MovePanel() {
    if (readSetting(runtime(), keys::movePanel) != 0) return;
    writeSetting(runtime(), keys::movePanel, 1);
    invoke("MoveJoy", kIntroSeconds);
}

void Tutorial::MoveJoy() {
    show(movePanel, false);
    show(inGameScreen, true);
    ShowArrow(TutorialArrow[0]);
    ShowTutorial("Pik The Box!");
}

void Tutorial::PikBox() {
    if (step() != 0) return;
    ShowTutorial("Open The Box!");
    advance(0);
}

void Tutorial::ItemPlace() {
    advance(1);
}

void Tutorial::TrashBox() {
    advance(2);
}

void Tutorial::SetPrice() {
    advance(3);
}

void Tutorial::ShopOpen() {
    advance(4);
}

void Tutorial::ChekOutItems() {
    advance(5);
}

void Tutorial::OrderItems() {
    advance(6);
}

void Tutorial::EndTutorial() {
    // Also when the last steps were skipped rather than reached through the order desk.
    show(Arrow, false);
    if (!ended()) writeSetting(runtime(), keys::Tutorial, 1);
    gameObject().setActive(false);
}

void Tutorial::CheckOut() {
    DisableTutorial();
    show(Arrow, false);
}

void Tutorial::LeaveCheckOut() {
    if (!ended()) showArrowAtStep();
}

void Tutorial::advance(int from) {
    if (step() != from) return;
    writeSetting(runtime(), keys::TutorialStatus, from + 1);
    skipDone();
    if (step() < kSteps) {
        showArrowAtStep();
        return;
    }
    EndTutorial();
}

void Tutorial::skipDone() {
    int next = step();
    if (next < 0 || next >= kSteps) return;
    while (next < kSteps && readSetting(runtime(), *kTaskKeys[next]) == 1) ++next;
    writeSetting(runtime(), keys::TutorialStatus, next);
}

void Tutorial::showArrowAtStep() {
    const int status = step();
    if (status >= 0 && status < kSteps && status < static_cast<int>(TutorialArrow.size()))
        ShowArrow(TutorialArrow[status]);
}

}  // namespace cardgame
