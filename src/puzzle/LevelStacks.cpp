#include "puzzle/LevelStacks.h"

#include "puzzle/Container.h"
#include "puzzle/Nut.h"
#include "puzzle/Player.h"

namespace cardgame {

std::vector<Ref<Container>> levelStacks(const Ref<GameObject>& level) {
    if (!level) return {};
    return level->getComponentsInChildren<Container>();
}

SortPosition currentPosition(const Player& player, const std::vector<Ref<Container>>& stacks) {
    SortPosition p;
    p.nutsCount = player.nutsCount;
    p.clearStack = player.clearStack;
    p.completed = player.clearStackCount;
    for (const Ref<Container>& c : stacks) {
        SortStack s;
        s.capacity = c->stackCapacity;
        s.complete = c->isClear;
        if (c->stack)
            for (GameObject* piece : c->stack->transform().children())
                if (Ref<Nut> nut = piece->getComponent<Nut>()) s.pieces.push_back(nut->nutId);
        p.stacks.push_back(s);
    }
    return p;
}

bool levelAtRest(const Player& player, const std::vector<Ref<Container>>& stacks) {
    if (!player.ready() || player.isWin) return false;
    for (const Ref<Container>& c : stacks)
        if (c->travelling() > 0 || !c->linkedChilds.empty()) return false;
    return true;
}

}  // namespace cardgame
