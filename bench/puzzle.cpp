// One sort-puzzle move checked and applied: on the plain position the level tools search, and through
// the level's own stacks (the work of the two taps, without the flights that follow them). Both bounce
// a run of pieces between the two empty stacks of shipped nut level 40.

#include <benchmark/benchmark.h>

#include "platform/core/Assets.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TweenEngine.h"
#include "puzzle/Container.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/LevelTemplateLoader.h"
#include "puzzle/Player.h"
#include "puzzle/SortPosition.h"

namespace cardgame {
namespace {

LevelTemplate level40() {
    return loadLevelTemplate(levelFileFor(assetsDirectory(), "Levels/Level 40"));
}

// The first two empty stacks and the first stack with pieces.
struct Bounce {
    int from = -1, a = -1, b = -1;
    explicit Bounce(const LevelTemplate& level) {
        for (int i = 0; i < static_cast<int>(level.stacks.size()); ++i) {
            if (!level.stacks[static_cast<size_t>(i)].pieces.empty()) {
                if (from < 0) from = i;
            } else if (a < 0) {
                a = i;
            } else if (b < 0) {
                b = i;
            }
        }
    }
};

void SortPositionMove(benchmark::State& state) {
    const LevelTemplate level = level40();
    const Bounce bounce(level);
    SortPosition position = SortPosition::from(level);
    position.apply({bounce.from, bounce.a});
    SortMove there{bounce.a, bounce.b}, back{bounce.b, bounce.a};
    for (auto _ : state) {
        if (position.allows(there)) position.apply(there);
        if (position.allows(back)) position.apply(back);
        benchmark::DoNotOptimize(position);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(SortPositionMove);

struct Stage {
    Runtime runtime;
    GameObject* level = nullptr;
    Player* player = nullptr;
    std::vector<Container*> stacks;

    explicit Stage(const LevelTemplate& design) {
        GameObject& managerObject = runtime.createObject("GameManager_Nuts");
        {
            Runtime::Batch batch(runtime);
            managerObject.addComponent<GameManager_Nuts>();
        }
        level = &runtime.instantiate(makeLevelTemplate(runtime, design, PuzzleSeries::Nuts, "Level 40"));
        player = level->getComponent<Player>().get();
        for (const auto& c : level->getComponentsInChildren<Container>()) stacks.push_back(c.get());
        runtime.runFrames(2);
    }
    void settle() {
        TweenEngine& tweens = runtime.service<TweenEngine>();
        auto moving = [&] {
            if (tweens.activeCount() > 0) return true;
            for (Container* c : stacks)
                if (c->travelling() > 0) return true;
            return false;
        };
        while (moving()) runtime.frame();
    }
    void taps(int from, int to) {
        stacks[static_cast<size_t>(from)]->onTap();
        stacks[static_cast<size_t>(to)]->onTap();
    }
};

void ContainerMove(benchmark::State& state) {
    const LevelTemplate design = level40();
    const Bounce bounce(design);
    Stage stage(design);
    stage.taps(bounce.from, bounce.a);
    stage.settle();
    bool forth = true;
    for (auto _ : state) {
        if (forth)
            stage.taps(bounce.a, bounce.b);
        else
            stage.taps(bounce.b, bounce.a);
        forth = !forth;
        state.PauseTiming();
        stage.settle();
        state.ResumeTiming();
    }
    if (!stage.player->firstTouch || stage.stacks[static_cast<size_t>(bounce.a)]->stackNumber +
                                             stage.stacks[static_cast<size_t>(bounce.b)]->stackNumber ==
                                         0)
        state.SkipWithError("the run did not move between the empty stacks");
}
// The flights between measurements take a few hundred frames each, so the count is fixed.
BENCHMARK(ContainerMove)->Iterations(2000);

}  // namespace
}  // namespace cardgame
