#include "sim/PlayRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/device/SavedSettings.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/WidgetLayout.h"
#include "scenes/SceneCatalog.h"
#include "sim/Adapters.h"
#include "sim/ObjectQuery.h"
#include "sim/Replay.h"
#include "sim/ScenarioRunner.h"
#include "sim/SceneDump.h"
#include "sim/TemporaryDirectory.h"

namespace cardgame::sim {
namespace {

// The end state a replay must reach: every saved setting and the whole scene as the dump prints it
// (objects, active flags, placements, every registered field).
struct EndState {
    std::vector<std::pair<std::string, int>> settings;
    std::string scene;
};

// The store's HUD shows the time of day from the machine's clock, which no replay can repeat.
std::string withoutTimeOfDay(const std::string& dump) {
    std::istringstream in(dump);
    std::string line, out, object;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(' ');
        if (const size_t flags = line.find(" ["); flags != std::string::npos && start != std::string::npos)
            object = line.substr(start, flags - start);
        if (object == "Canvas/HUD/TimeTxt" && line.find("text = ") != std::string::npos) continue;
        out += line + '\n';
    }
    return out;
}

EndState endState(Runtime& runtime) {
    std::ostringstream dump;
    dumpScene(runtime, dump);
    return {runtime.service<SavedSettings>().entries(), withoutTimeOfDay(dump.str())};
}

// Where two dumps first part, for a readable failure.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string p, q;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(x, p)),
                   alsoMore = static_cast<bool>(std::getline(y, q));
        if (!more && !alsoMore) return "no difference";
        if (p != q || more != alsoMore)
            return "line " + std::to_string(line) + ": recorded \"" + p + "\", replayed \"" + q + "\"";
    }
}

void expectSameEnd(const EndState& recorded, const EndState& replayed) {
    EXPECT_EQ(recorded.settings, replayed.settings);
    EXPECT_TRUE(recorded.scene == replayed.scene) << firstDifference(recorded.scene, replayed.scene);
}

// A player at the screen of a headless run: inputs go into the queue as the window's events put them
// there, and frames take uneven time steps, as a real frame clock gives them.
class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(Runtime& runtime) : runtime_(runtime), input_(runtime.service<Input>()) {}

    void frames(int count) {
        static constexpr double kSteps[] = {1.0 / 60, 0.0173, 0.0151, 1.0 / 30, 0.016702, 0.0199};
        for (int i = 0; i < count; ++i) runtime_.frame(kSteps[step_++ % std::size(kSteps)]);
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

    void tapAt(Vec2 point) {
        input_.moveTo(point);
        input_.tap(point);
        frames(3);
    }
    void press(const std::string& path) { tapAt(centreOnScreen(find(path))); }
    void pressButtonRunning(const std::string& type, const std::string& operation) {
        const auto buttons = adapters::buttonsRunning(runtime_, type, operation);
        ASSERT_EQ(buttons.size(), 1u) << type << "." << operation;
        tapAt(centreOnScreen(*buttons.front()));
    }
    void tapObject(GameObject& object) {
        const Ref<Camera> camera = Camera::main(runtime_);
        ASSERT_TRUE(camera);
        const Vec3 p = camera->worldToScreenPoint(adapters::centreOf(object));
        tapAt({p.x, p.y});
    }
    // A drag across the screen from `from` by `by` pixels, in a few moves.
    void drag(Vec2 from, Vec2 by) {
        input_.press(from);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            input_.moveTo(from + by * (static_cast<float>(i) / 4));
            frames(1);
        }
        input_.moveTo(from + by);
        input_.release();
        frames(2);
    }
    // Holds a key, frame by frame, until `done` says so (or the limit).
    void holdKeyUntil(const std::string& key, const std::function<bool()>& done, int limit = 600) {
        input_.pressKey(key);
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        input_.releaseKey(key);
        frames(1);
    }
    void typeText(const std::string& text) { input_.typeText(text); }
    void wheel(Vec2 notches) { input_.turnWheel(notches); }

    GameObject& find(const std::string& path) {
        std::string error;
        const bool spaced = path.find(' ') != std::string::npos;
        const auto selector = ObjectSelector::parse(Token{path, spaced, ""}, error);
        EXPECT_TRUE(selector) << error;
        return ObjectQuery(runtime_).resolve(*selector);
    }
    Vec2 centreOnScreen(const GameObject& object) {
        const auto layout = WidgetLayout::of(object, runtime_.service<Screen>().size());
        EXPECT_TRUE(layout) << object.path();
        return layout ? layout->quad().at(Vec2(0.5f)) : Vec2(0);
    }

  private:
    Runtime& runtime_;
    Input& input_;
    size_t step_ = 0;
};

// Records a scripted play from the first scene on, then replays the file through the scenario runner
// and through the window's replay (headless here), and checks both end where the play ended.
void recordAndReplay(int scene, const std::vector<std::pair<std::string, int>>& settings,
                     const std::function<void(ScriptedPlayer&, Runtime&)>& play) {
    TemporaryDirectory recordingData, replayData, folder;
    const auto file = folder.path() / "play.sim";
    EndState recorded;
    {
        RuntimeOptions options;
        options.dataDir = recordingData.path();
        options.seed = 90210;
        Runtime runtime(options);
        registerScenes(runtime);
        for (const auto& [key, value] : settings) adapters::writeSetting(runtime, key, value);
        // No advert comes in the way of the scripted player (the recording says so for the replay).
        adapters::setAdFill(runtime, false);
        PlayRecorder recorder(runtime, file, false);
        recorder.start(scene);
        runtime.loadSceneNow(scene);
        ScriptedPlayer player(runtime);
        play(player, runtime);
        if (::testing::Test::HasFatalFailure()) return;
        // The player closes the window: the quit's own writes are part of the end.
        runtime.quit();
        recorded = endState(runtime);
        EXPECT_GT(recorder.frames(), 100);
    }

    std::ostringstream out;
    std::optional<EndState> replayed;
    RunnerOptions runnerOptions;
    runnerOptions.dataDir = replayData.path();
    runnerOptions.finished = [&](Session& s) { replayed = endState(s.runtime()); };
    EXPECT_EQ(ScenarioRunner(runnerOptions, out).runFiles({file.string()}), 0) << out.str();
    ASSERT_TRUE(replayed) << out.str();
    expectSameEnd(recorded, *replayed);

    // The window's replay plays the same frames.
    TemporaryDirectory windowData;
    Replay replay(file);
    RuntimeOptions options;
    options.dataDir = windowData.path();
    options.seed = replay.seed();
    Runtime runtime(options);
    registerScenes(runtime);
    replay.begin(runtime);
    while (const auto step = replay.nextFrame(runtime)) runtime.frame(*step);
    runtime.quit();
    expectSameEnd(recorded, endState(runtime));
}

TEST(PlayRecorder, ACardSortLevelWonByTapsReplaysToTheSameState) {
    recordAndReplay(3, {{"ConsentAd", 1}, {"LevelNo", 1}, {"Level", 1}}, [](ScriptedPlayer& p, Runtime& r) {
        p.seconds(1);
        p.pressButtonRunning("GameManager_Nuts", "TapToPlay");
        p.seconds(1.6);
        // Level 2 in three moves, stacks counted in scene order.
        const auto stack = [&](int n) -> GameObject& { return p.find("@Container#" + std::to_string(n)); };
        for (const auto& [from, to] : {std::pair{1, 3}, {2, 1}, {2, 3}}) {
            p.tapObject(stack(from));
            p.seconds(0.4);
            p.tapObject(stack(to));
            p.seconds(1);
        }
        EXPECT_EQ(adapters::readSetting(r, "LevelNo"), 2);
        p.seconds(3);
    });
}

TEST(PlayRecorder, AStoreOrderMadeByWalkingLookingAndPressingReplaysToTheSameState) {
    recordAndReplay(2, {{"Cash", 100}, {"FirstOpen", 1}, {"Tutorial", 1}}, [](ScriptedPlayer& p, Runtime& r) {
        p.seconds(0.5);
        GameObject& body = p.find("Player");
        const Vec3 stand(7.5f, 0, -4.2f);
        const auto yawTo = [&](Vec3 target) {
            const Vec3 to = target - body.transform().position();
            const Vec3 facing = body.transform().forward();
            float turn = glm::degrees(std::atan2(to.x, to.z) - std::atan2(facing.x, facing.z));
            while (turn > 180) turn -= 360;
            while (turn < -180) turn += 360;
            return turn;
        };
        // Turn with the keyboard near the way to the desk, the rest with a drag on the look area, and walk.
        p.holdKeyUntil("E", [&] { return yawTo(stand) < 10; });
        const Vec2 look = p.centreOnScreen(p.find("LookArea"));
        p.drag(look, {yawTo(stand) / 0.15f, 0});
        p.holdKeyUntil("W", [&] {
            const Vec3 to = stand - body.transform().position();
            return glm::length(Vec2(to.x, to.z)) < 0.2f;
        });
        // Look down at the desk until its button shows.
        GameObject& desk = p.find("Furniture/OrderDesk");
        GameObject& eye = p.find("Player/Main Camera");
        for (int tries = 0; tries < 4 && !p.find("OrderBtn").activeInHierarchy(); ++tries) {
            const Vec3 to = adapters::centreOf(desk) - eye.transform().position();
            const float pitch = glm::degrees(std::atan2(-to.y, glm::length(Vec2(to.x, to.z))));
            float now = eye.transform().localEulerAngles().x;
            if (now > 180) now -= 360;
            p.drag(look, {yawTo(adapters::centreOf(desk)) / 0.15f, (pitch - now) / 0.15f});
            p.frames(5);
        }
        ASSERT_TRUE(p.find("OrderBtn").activeInHierarchy())
            << "at " << body.transform().position().x << " " << body.transform().position().z << " yaw "
            << yawTo(adapters::centreOf(desk)) << " pitch " << eye.transform().localEulerAngles().x;
        p.press("OrderBtn");
        p.seconds(1);
        const std::string row = "Canvas/ShopPanel/Window/List/Content/Row Ember Booster/";
        p.press(row + "Plus");
        p.press(row + "Plus");
        p.wheel({0, -1});
        p.typeText("x");
        p.frames(5);
        p.press(row + "AddButton");
        p.press("BuyButton");
        EXPECT_EQ(adapters::readSetting(r, "Cash"), 36);
        p.press("LeaveButton");
        p.seconds(1);
        p.holdKeyUntil(
            "S", [] { return false; }, 30);
    });
}

}  // namespace
}  // namespace cardgame::sim
