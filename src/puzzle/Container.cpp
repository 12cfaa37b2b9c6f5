#include "puzzle/Container.h"

#include <algorithm>

#include "core/Prefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/TweenEngine.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/MoveUndo.h"
#include "puzzle/Nut.h"
#include "puzzle/Player.h"

namespace cardgame {

namespace {

// Nut styles from this number on sit in a tube instead of on a bolt.
constexpr int kFirstTubeStyle = 4;

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void travelOn(const Ref<Nut>& nut) {
    if (!nut) return;
    nut->RotateNut(true);
    nut->PlaySound();
}

void travelOff(const Ref<Nut>& nut) {
    if (!nut) return;
    nut->RotateNut(false);
    nut->StopSound();
}

// Ends what travelOn began, the turning and the sound, and adds the landing effect.
void land(const Ref<Nut>& nut) {
    travelOff(nut);
    if (nut) nut->PlayNutEffectFx();
}

}  // namespace

void Container::describe(TypeBuilder<Container>& t) {
    t.name("Container");
    t.field("player", &Container::player);
    t.field("gameManager", &Container::gameManager);
    t.field("animUpTime", &Container::animUpTime);
    t.field("animSwitchTime", &Container::animSwitchTime);
    t.field("stack", &Container::stack);
    t.field("stackCapacity", &Container::stackCapacity);
    t.field("stackNumber", &Container::stackNumber);
    t.field("PosHolder", &Container::PosHolder);
    t.field("Pos", &Container::Pos);
    t.field("pikObject", &Container::pikObject);
    t.field("isClear", &Container::isClear);
    t.field("clearEffect", &Container::clearEffect);
    t.field("linkedChilds", &Container::linkedChilds);
    t.field("bolt", &Container::bolt);
    t.field("tube", &Container::tube);
    t.field("woodCube", &Container::woodCube);
    t.field("correct", &Container::correct);
    t.field("wrong", &Container::wrong);
    t.field("undo", &Container::undo);
    t.field("confettiSound", [](const Container& c) { return c.confettiSound.name; });
    t.field("travelling", [](const Container& c) { return c.travelling_; });
    t.operation("EnableCorrect", &Container::EnableCorrect);
    t.operation("EnableWrong", &Container::EnableWrong);
    t.operation("DisableAllIndicators", &Container::DisableAllIndicators);
    t.operation("FirstTouch", &Container::FirstTouch);
    t.operation("SecondTouch", &Container::SecondTouch);
    t.operation("MoveChilds", &Container::MoveChilds);
    t.operation("ResetList", &Container::ResetList);
    t.operation("SuccessCheck", &Container::SuccessCheck);
}

// ---- helpers ----

bool Container::cubeSeries() const {
    return gameManager && gameManager->isCube;
}

// The point above the stack that pieces pass through on the way in and out: PosHolder's first
// child, or the container's own position without one.
Vec3 Container::hoverPoint() const {
    if (PosHolder && PosHolder->transform().childCount() > 0)
        return PosHolder->transform().child(0)->transform().position();
    return transform().position();
}

// Out-of-range indices are clamped: with four places, 6 gives the last one and -1 the first. A
// missing place falls back to the container's position.
Vec3 Container::slot(int index) const {
    if (Pos.empty()) return transform().position();
    const Ref<GameObject>& place =
        Pos[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(Pos.size()) - 1))];
    return place ? place->transform().position() : transform().position();
}

// Index 0 is the first child, the bottom of the stack; an index outside the children gives null,
// so callers may pass stackNumber - 1 for an empty stack.
Ref<GameObject> Container::pieceAt(int index) const {
    if (!stack || index < 0 || index >= stack->transform().childCount()) return {};
    return stack->transform().child(index);
}

Ref<Nut> Container::nutOf(const Ref<GameObject>& piece) {
    return piece ? piece->getComponent<Nut>() : Ref<Nut>();
}

// Expects the Container on the direct parent of the stack object; a deeper nesting would give
// null.
Ref<Container> Container::ofStack(const Ref<GameObject>& stack) {
    if (!stack) return {};
    const Ref<GameObject> owner = stack->transform().parent();
    return owner ? owner->getComponent<Container>() : Ref<Container>();
}

// ---- start and taps ----

void Container::start() {
    player = gameObject().getComponentInParent<Player>();
    if (!player) player = runtime().findObjectOfType<Player>();
    gameManager = GameManager_Nuts::instance(runtime());
    // Pieces already under the stack at the start count as settled.
    stackNumber = stack ? stack->transform().childCount() : 0;
    const Ref<GameObject> burst = clearEffect && clearEffect->transform().childCount() > 0
                                      ? clearEffect->transform().child(0)
                                      : Ref<GameObject>();
    // The cube series returns early, so it gets neither the stack's turn nor the choice between
    // bolt and tube.
    if (cubeSeries()) {
        setActive(bolt, false);
        setActive(woodCube, true);
        if (burst) burst->transform().setLocalScale(Vec3(0.4f));
        if (clearEffect)
            if (Ref<AudioSource> sound = clearEffect->getComponent<AudioSource>())
                sound->setClip(confettiSound);
        return;
    }
    if (stack) runtime().service<TweenEngine>().rotateLocalTo(stack, {0, 0, 25}, 0.1f);
    if (burst) burst->transform().setLocalScale(Vec3(0.6f));
    // Styles 0 to 3 show the bolt, 4 and up the tube.
    const bool onBolt = readSetting(runtime(), keys::NutNo) < kFirstTubeStyle;
    setActive(bolt, onBolt);
    setActive(tube, !onBolt);
}

// Player's two flags decide what a tap means: firstTouch lifts, secondTouch drops. While a move
// has both cleared, taps do nothing until a callback sets firstTouch again. A completed stack no
// longer responds.
void Container::onTap() {
    if (isClear || !player) return;
    // A stack whose pieces are still on their way in or out takes no taps until they have settled:
    // its counts and its children disagree until then.
    if (travelling_ > 0) return;
    if (player->firstTouch) {
        if (gameManager) gameManager->DisableHandTutorial();
        FirstTouch();
    } else if (player->secondTouch) {
        player->dropStack = stack;
        SecondTouch();
    }
}

// ---- the two taps ----

void Container::FirstTouch() {
    if (!player) return;
    player->firstTouch = false;
    player->secondTouch = true;
    // stackNumber - 1 is the top settled piece. If there is none, the flags set above are turned
    // back so that the next tap is a first tap again.
    const Ref<GameObject> piece = pieceAt(stackNumber - 1);
    if (!piece) {
        player->firstTouch = true;
        player->secondTouch = false;
        return;
    }
    pikObject = piece;
    // The second tap usually reaches a different container, which finds the piece and its source
    // through these Player fields.
    player->pikObject = piece;
    player->pikStack = stack;
    const Ref<Nut> nut = nutOf(piece);
    travelOn(nut);
    if (nut) nut->CubeFloat(true);
    runtime().service<TweenEngine>().moveTo(piece, hoverPoint(), animUpTime).onComplete([nut] {
        travelOff(nut);
    });
    // Only the unbroken run of the lifted piece's kind directly beneath it follows.
    const int kind = nut ? nut->nutId : -1;
    // Collected from the top down, the order in which they will leave. With kinds 1, 2, 2, 2 from
    // the bottom, index 3 is lifted, indices 2 and 1 follow, and index 0 ends the run.
    for (int i = stackNumber - 2; i >= 0; --i) {
        const Ref<GameObject> below = pieceAt(i);
        const Ref<Nut> belowNut = nutOf(below);
        if (!belowNut || belowNut->nutId != kind) break;
        linkedChilds.push_back(below);
    }
}

void Container::SecondTouch() {
    if (!player) return;
    // Both flags are now false, which holds off further taps until the chosen branch opens them
    // again.
    player->secondTouch = false;
    const Ref<GameObject> piece = player->pikObject;
    const Ref<Container> source = ofStack(player->pikStack);
    if (!piece || !source) {
        player->firstTouch = true;
        return;
    }
    const Ref<Nut> nut = nutOf(piece);
    if (nut) nut->CubeFloat(false);
    // Counts children rather than stackNumber, so a piece already assigned to this stack takes up
    // room before it has landed.
    const bool full = stack && stack->transform().childCount() >= stackCapacity;
    const Ref<Nut> top = nutOf(pieceAt(stackNumber - 1));
    // An empty stack takes any kind. On a filled one, a piece without a Nut on either side counts
    // as a mismatch.
    const bool otherKind = stackNumber > 0 && (!top || !nut || top->nutId != nut->nutId);
    // The source is exempt from the full test: the lifted piece is still its child, so a full
    // stack must be able to take it back.
    if (full && source.get() != this)
        reject(*source, piece);
    else if (source.get() == this)
        putBack(piece);
    else if (otherKind)
        reject(*source, piece);
    else
        accept(*source, piece);
}

// Lowers the lifted piece into its old slot. Lifting never reduced stackNumber, so that slot is
// still stackNumber - 1, and no count changes here.
void Container::putBack(const Ref<GameObject>& piece) {
    const Ref<Container> self(this);
    const Ref<Nut> nut = nutOf(piece);
    runtime()
        .service<TweenEngine>()
        .moveTo(piece, hoverPoint(), animSwitchTime)
        .onComplete([self, piece, nut] {
            if (!self) return;
            travelOn(nut);
            self->runtime()
                .service<TweenEngine>()
                .moveTo(piece, self->slot(self->stackNumber - 1), self->animUpTime)
                .onComplete([self, nut] {
                    if (!self) return;
                    land(nut);
                    self->ResetList();
                    if (self->player) self->player->firstTouch = true;
                    self->SuccessCheck();
                });
        });
}

// Sends the piece straight back to its slot in the source, then treats the same tap as a first
// touch on this stack. No counts change, because the piece never left the source's children.
void Container::reject(Container& source, const Ref<GameObject>& piece) {
    EnableWrong();
    const Ref<Container> self(this);
    const Ref<Nut> nut = nutOf(piece);
    travelOn(nut);
    runtime()
        .service<TweenEngine>()
        .moveTo(piece, source.slot(source.stackNumber - 1), animUpTime)
        .onComplete([self, nut] {
            land(nut);
            if (self) self->SuccessCheck();
        });
    // The refused piece settles back on its own while the tapped stack's top piece rises.
    source.ResetList();
    // Overwrites the selection in Player, so the source and the piece must already have been taken
    // from the arguments. The source's followers are dropped first, as their leader is no longer
    // lifted.
    FirstTouch();
}

void Container::accept(Container& source, const Ref<GameObject>& piece) {
    if (!undo) undo = runtime().findObjectOfType<MoveUndo>();
    if (undo && player) undo->Record(Ref<GameObject>(&player->gameObject()));
    EnableCorrect();
    --source.stackNumber;
    piece->transform().setParent(stack);
    ++travelling_;
    const Ref<Container> self(this);
    const Ref<Container> from(&source);
    const Ref<Nut> nut = nutOf(piece);
    runtime()
        .service<TweenEngine>()
        .moveTo(piece, hoverPoint(), animSwitchTime)
        .onComplete([self, from, piece, nut] {
            if (!self) return;
            travelOn(nut);
            self->runtime()
                .service<TweenEngine>()
                .moveTo(piece, self->slot(self->stackNumber), self->animUpTime)
                .onComplete([self, from, nut] {
                    if (!self) return;
                    land(nut);
                    ++self->stackNumber;
                    --self->travelling_;
                    if (!from || from->linkedChilds.empty()) {
                        if (self->player) self->player->firstTouch = true;
                        self->SuccessCheck();
                    }
                });
            if (self->player) self->player->dropStack = self->stack;
            if (from) from->MoveChilds();
        });
}

// ---- followers ----

void Container::MoveChilds() {
    // With no followers no routine is started, and the leader's landing finishes the move.
    if (!linkedChilds.empty()) startRoutine(ChildMove());
}

void Container::ResetList() {
    linkedChilds.clear();
}

// Runs on the source and sends the followers off one at a time, animSwitchTime apart, for as long
// as the destination has room.
Routine Container::ChildMove() {
    const Ref<Container> destination = player ? ofStack(player->dropStack) : Ref<Container>();
    // With capacity 4 and one settled piece, 4 - 1 - 1 leaves room for two followers; a third
    // stays where it is.
    if (!destination || linkedChilds.empty()) co_return;
    // The room after the lifted piece, which the destination does not count until it lands.
    int room = destination->stackCapacity - destination->stackNumber - 1;
    // Remembered before the list is emptied, so that the landing of the final follower can be
    // recognised.
    const Ref<GameObject> last = linkedChilds.back();
    const size_t passes = linkedChilds.size();
    for (size_t pass = 0; pass < passes && !linkedChilds.empty(); ++pass) {
        // When room runs out, the last follower never flies and cannot reopen the taps, so it is
        // done here. Those left behind were not moved and stay settled in the source.
        if (room <= 0) {
            if (player) player->firstTouch = true;
            ResetList();
            co_return;
        }
        const Ref<GameObject> follower = linkedChilds.front();
        linkedChilds.erase(linkedChilds.begin());
        travelOn(nutOf(follower));
        // Counted on the source until the follower reaches its hover point, where the count passes
        // to the destination.
        ++travelling_;
        const Ref<Container> self(this);
        runtime()
            .service<TweenEngine>()
            .moveTo(follower, hoverPoint(), animUpTime)
            .onComplete([self, follower, destination, last] {
                if (self) self->followerAtSourceHover(follower, destination, last);
            });
        --room;
        // Waits in real seconds. The list can be cleared meanwhile, which is why the loop also
        // tests for empty.
        co_await waitRealSeconds(animSwitchTime);
    }
}

void Container::followerAtSourceHover(Ref<GameObject> follower, Ref<Container> destination,
                                      Ref<GameObject> last) {
    // The source gives up the piece here, even if the destination has gone; the count and the
    // parent change together when it is still there.
    --stackNumber;
    --travelling_;
    if (!destination || !follower) return;
    follower->transform().setParent(destination->stack);
    ++destination->travelling_;
    // Copied, like the player below, so the rest of the flight does not depend on the source
    // container still existing.
    const float upTime = animUpTime;
    const Ref<Player> level = player;
    const Ref<Nut> nut = nutOf(follower);
    runtime()
        .service<TweenEngine>()
        .moveTo(follower, destination->hoverPoint(), animSwitchTime)
        .onComplete([follower, destination, last, upTime, level, nut] {
            if (!destination) return;
            destination->runtime()
                .service<TweenEngine>()
                .moveTo(follower, destination->slot(destination->stackNumber), upTime)
                .onComplete([follower, destination, last, level, nut] {
                    if (nut) nut->PlayNutEffectFx();
                    // Only the final follower reopens the taps, and it does so before the
                    // destination is checked.
                    if (follower == last && level && level->busy()) level->firstTouch = true;
                    travelOff(nut);
                    if (!destination) return;
                    --destination->travelling_;
                    destination->SuccessCheck();
                });
            // Counted as soon as its slot is taken, not on landing, since the next follower may
            // arrive before this one is down: from a count of 2 they get slots 2 and 3, not 2
            // twice.
            ++destination->stackNumber;
        });
}

// ---- completion and indicators ----

void Container::SuccessCheck() {
    // Pieces still on their way in already count as children; the last one to land checks again, so
    // a stack completes when its set is all in place (and a rising cube stack leaves none behind).
    if (!stack || !player || travelling_ > 0) return;
    const std::vector<Ref<Nut>> pieces = stack->getComponentsInChildren<Nut>();
    if (pieces.empty()) return;
    const int kind = pieces.front()->nutId;
    // Compares against the bottom piece's kind. With nutsCount 4, four matching pieces complete
    // the stack, while three matching and one other do not.
    const auto count =
        std::count_if(pieces.begin(), pieces.end(), [kind](const Ref<Nut>& n) { return n->nutId == kind; });
    if (count != player->nutsCount || isClear) return;
    if (cubeSeries()) runtime().service<TweenEngine>().moveLocalTo(stack, {0, 1, 0.6f}, 1.0f);
    if (gameManager) gameManager->VibrateDevice();
    // Set once and never cleared here, so a stack adds to clearStackCount a single time; it also
    // stops taps and keeps the correct mark showing.
    isClear = true;
    setActive(correct, true);
    setActive(clearEffect, true);
    if (gameManager) gameManager->Show_WOW_Img();
    ++player->clearStackCount;
}

void Container::EnableCorrect() {
    setActive(correct, true);
    // Scheduled by name; this string must match the one given to cancelInvoke below.
    invoke("DisableAllIndicators", kIndicatorTime);
}

void Container::EnableWrong() {
    setActive(wrong, true);
    if (gameManager) gameManager->VibrateDevice();
    invoke("DisableAllIndicators", kIndicatorTime);
}

void Container::DisableAllIndicators() {
    // One hide covers both marks, so hides still pending from other indicators are dropped.
    cancelInvoke("DisableAllIndicators");
    if (!isClear) setActive(correct, false);
    setActive(wrong, false);
}

}  // namespace cardgame
