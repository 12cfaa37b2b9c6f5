#include "puzzle/MoveHint.h"

#include "platform/tween/TweenEngine.h"
#include "puzzle/Container.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/LevelStacks.h"
#include "puzzle/Player.h"

namespace cardgame {

namespace {

// The same pieces on the same stacks, stack by stack (the solver's key would merge reordered stacks,
// whose indices then no longer name the stacks on the table).
bool samePosition(const SortPosition& a, const SortPosition& b) {
    if (a.stacks.size() != b.stacks.size() || a.completed != b.completed) return false;
    for (size_t i = 0; i < a.stacks.size(); ++i)
        if (!(a.stacks[i].pieces == b.stacks[i].pieces) || a.stacks[i].complete != b.stacks[i].complete)
            return false;
    return true;
}

}  // namespace

void MoveHint::describe(TypeBuilder<MoveHint>& t) {
    t.name("MoveHint");
    t.field("gameManager", &MoveHint::gameManager);
    t.field("pulseScale", &MoveHint::pulseScale);
    t.field("pulseTime", &MoveHint::pulseTime);
    t.field("pulses", &MoveHint::pulses);
    t.field("hintFrom", &MoveHint::hintFrom);
    t.field("hintTo", &MoveHint::hintTo);
    t.operation("ShowHint", &MoveHint::ShowHint);
}

void MoveHint::start() {
    if (!gameManager) gameManager = GameManager_Nuts::instance(runtime());
}

void MoveHint::ShowHint() {
    if (!gameManager || !gameManager->level) return;
    const Ref<Player> player = gameManager->level->getComponent<Player>();
    const std::vector<Ref<Container>> stacks = levelStacks(gameManager->level);
    if (!player || !levelAtRest(*player, stacks)) return;
    const SortPosition now = currentPosition(*player, stacks);
    if (!planFrom(now)) return;
    const SortMove next = plan_[planStep_];
    hintFrom = next.from;
    hintTo = next.to;
    pulse(*stacks[static_cast<size_t>(next.from)]);
    if (next.to != next.from) pulse(*stacks[static_cast<size_t>(next.to)]);
}

// Finds the current position on the remembered solution, or solves afresh.
bool MoveHint::planFrom(const SortPosition& now) {
    SortPosition walk = planStart_;
    for (size_t step = 0; step < plan_.size(); ++step) {
        if (samePosition(walk, now)) {
            planStep_ = step;
            return true;
        }
        walk.apply(plan_[step]);
    }
    const SolverResult solution = solveLevel(now);
    if (!solution.solved || solution.moves.empty()) return false;
    planStart_ = now;
    plan_ = solution.moves;
    planStep_ = 0;
    return true;
}

// The stack's look (its bolt, tube or tray) pulses; the pieces' own parent keeps its scale, so a
// move made during the pulse lands where it should.
void MoveHint::pulse(const Container& container) {
    const Ref<GameObject> stack = container.bolt ? container.bolt->transform().parent() : Ref<GameObject>();
    if (!stack) return;
    TweenEngine& tweens = runtime().service<TweenEngine>();
    tweens.killTweensOf(stack);
    stack->transform().setLocalScale(Vec3(1));
    // Up and back `pulses` times, each beat waiting for the one before.
    const float half = pulseTime / 2;
    for (int i = 0; i < pulses; ++i) {
        const float at = pulseTime * static_cast<float>(i);
        tweens.scaleTo(stack, Vec3(pulseScale), half).setDelay(at).setEase(Ease::OutQuad);
        tweens.scaleTo(stack, Vec3(1), half).setDelay(at + half).setEase(Ease::InQuad);
    }
}

}  // namespace cardgame
