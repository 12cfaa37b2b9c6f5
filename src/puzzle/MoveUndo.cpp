#include "puzzle/MoveUndo.h"

#include "platform/tween/TweenEngine.h"
#include "puzzle/Container.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/LevelStacks.h"
#include "puzzle/Player.h"

namespace cardgame {

void MoveUndo::describe(TypeBuilder<MoveUndo>& t) {
    t.name("MoveUndo");
    t.field("gameManager", &MoveUndo::gameManager);
    t.field("flightTime", &MoveUndo::flightTime);
    t.field("steps", [](const MoveUndo& u) { return u.steps(); });
    t.operation("Undo", &MoveUndo::Undo);
}

void MoveUndo::start() {
    if (!gameManager) gameManager = GameManager_Nuts::instance(runtime());
}

void MoveUndo::Record(const Ref<GameObject>& level) {
    if (!level) return;
    if (level != level_) {
        level_ = level;
        history_.clear();
    }
    const Ref<Player> player = level->getComponent<Player>();
    Table table;
    table.clearStackCount = player ? player->clearStackCount : 0;
    for (const Ref<Container>& c : levelStacks(level)) {
        StackState s;
        s.isClear = c->isClear;
        if (c->stack) {
            s.stackLocalPosition = c->stack->transform().localPosition();
            for (GameObject* piece : c->stack->transform().children()) s.pieces.emplace_back(piece);
        }
        table.stacks.push_back(std::move(s));
    }
    history_.push_back(std::move(table));
}

void MoveUndo::Undo() {
    if (!gameManager || !gameManager->level || gameManager->level != level_ || history_.empty()) return;
    const Ref<Player> player = level_->getComponent<Player>();
    const std::vector<Ref<Container>> stacks = levelStacks(level_);
    if (!player || !levelAtRest(*player, stacks) || stacks.size() != history_.back().stacks.size()) return;
    const Table table = std::move(history_.back());
    history_.pop_back();
    player_ = player;
    // Busy until the last piece has landed: no taps, hints or undos meanwhile.
    player->firstTouch = false;
    player->secondTouch = false;
    for (size_t i = 0; i < stacks.size(); ++i) restore(*stacks[i], table.stacks[i]);
    player->clearStackCount = table.clearStackCount;
    if (flying_ == 0) player->firstTouch = true;
}

void MoveUndo::restore(Container& container, const StackState& state) {
    if (container.isClear && !state.isClear) reopen(container, state);
    container.DisableAllIndicators();
    for (size_t j = 0; j < state.pieces.size(); ++j) {
        const Ref<GameObject>& piece = state.pieces[j];
        if (!piece) continue;
        const bool moved = piece->transform().parent() != container.stack;
        if (moved) piece->transform().setParent(container.stack);
        piece->transform().setSiblingIndex(static_cast<int>(j));
        if (moved) fly(container, piece, static_cast<int>(j));
    }
    container.stackNumber = static_cast<int>(state.pieces.size());
}

void MoveUndo::reopen(Container& container, const StackState& state) {
    container.isClear = false;
    if (container.correct) container.correct->setActive(false);
    if (container.clearEffect) container.clearEffect->setActive(false);
    // A completed tray rises out of the way; it comes back down to be played again.
    if (container.stack && container.stack->transform().localPosition() != state.stackLocalPosition)
        runtime().service<TweenEngine>().moveLocalTo(container.stack, state.stackLocalPosition, flightTime);
}

// Up to the stack's hover point, then down into its place.
void MoveUndo::fly(Container& container, const Ref<GameObject>& piece, int index) {
    ++flying_;
    const Ref<MoveUndo> self(this);
    const Ref<Container> destination(&container);
    const float time = flightTime;
    runtime()
        .service<TweenEngine>()
        .moveTo(piece, container.hoverPoint(), time)
        .onComplete([self, destination, piece, index, time] {
            if (!self || !destination || !piece) {
                if (self) self->landed();
                return;
            }
            self->runtime()
                .service<TweenEngine>()
                .moveTo(piece, destination->slot(index), time)
                .onComplete([self] {
                    if (self) self->landed();
                });
        });
}

void MoveUndo::landed() {
    if (--flying_ == 0 && player_) player_->firstTouch = true;
}

}  // namespace cardgame
