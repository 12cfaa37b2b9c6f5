#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include <unistd.h>

#include "core/AnimateCash.h"
#include "core/GameManager.h"
#include "platform/core/Assets.h"
#include "platform/core/ContentReader.h"
#include "platform/nav/Navigation.h"
#include "platform/render/Light.h"
#include "platform/render/Sky.h"
#include "platform/scene/Camera.h"
#include "scenes/SceneCatalog.h"
#include "store/TimeManager.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(StoreScene, HasTheManagerWithTwentyNineDistinctCuesTheFlyInAndAMainCamera) {
    World world;
    registerScenes(world.runtime());
    world->loadSceneNow(2);
    world.frames(1);
    auto manager = GameManager::instance(world.runtime());
    ASSERT_TRUE(manager);
    std::set<std::string> clips;
    for (const auto& [name, member] : GameManager::cues()) {
        ASSERT_TRUE(manager.get()->*member) << name;
        // A set keeps one entry per name, so two cues sharing a clip would bring the count below
        // 29.
        clips.insert(((*manager).*member)->clip().name);
    }
    EXPECT_EQ(clips.size(), 29u);
    auto fly = AnimateCash::ins(world.runtime());
    ASSERT_TRUE(fly);
    EXPECT_TRUE(fly->CashOb && fly->EnergyOb && fly->TargetPos && fly->TargetEnergy);
    EXPECT_TRUE(Camera::main(world.runtime()));
    EXPECT_EQ(manager->CashTxt->text, "$ 0.00");
}

// The clock drives the room's own sun and sky, which start as five o'clock shows them: at night.
TEST(StoreScene, TheClockRunsOnTheRoomsSunAndSky) {
    World world;
    registerScenes(world.runtime());
    world->loadSceneNow(2);
    world.frames(1);
    const auto clocks = world->findObjectsOfType<TimeManager>();
    ASSERT_EQ(clocks.size(), 1u);
    TimeManager& clock = *clocks[0];
    const Ref<Sky> sky = Sky::current(world.runtime());
    ASSERT_TRUE(sky);
    EXPECT_EQ(clock.globalLight, Light::main(world.runtime()));
    EXPECT_EQ(sky->material().getTexture(SkyMaterial::kTexture1), clock.skyboxNight);
    clock.setHours(6);
    world.run(10.1);
    EXPECT_EQ(sky->material().getTexture(SkyMaterial::kTexture1), clock.skyboxSunrise);
}

// Customers walk the floor and the street; shelves, counter, desk and bin stand in their way.
TEST(StoreScene, TheFloorAndStreetAreWalkedAndTheFurnitureIsWalkedAround) {
    World world;
    registerScenes(world.runtime());
    world->loadSceneNow(2);
    world.frames(1);
    const NavMesh* mesh = world->service<Navigation>().mesh();
    ASSERT_TRUE(mesh);
    for (const Vec3 open : {Vec3(0, 0, -3), Vec3(0, 0, 6), Vec3(0, 0, 10)}) {
        const auto on = mesh->snap(open);
        ASSERT_TRUE(on);
        EXPECT_LT(glm::length(*on - open), 0.1f) << open.x << " " << open.z;
    }
    // The middle of the small shelf before the door, of the counter and of the bin.
    for (const Vec3 blocked : {Vec3(-3.2f, 0, 2.4f), Vec3(6, 0, 4.2f), Vec3(2.2f, 0, 6.3f)}) {
        const auto on = mesh->snap(blocked);
        ASSERT_TRUE(on);
        EXPECT_GT(glm::length(Vec2(on->x - blocked.x, on->z - blocked.z)), 0.2f) << blocked.x << " " << blocked.z;
    }
}

TEST(StoreScene, EveryBuildIndexBuilds) {
    for (int index : {0, 1, 2, 3, 4}) {
        // A new world for each index keeps one scene's objects and settings out of the next.
        World world;
        registerScenes(world.runtime());
        world->loadSceneNow(index);
        world.run(0.5);
        EXPECT_EQ(world->sceneIndex(), index);
    }
}

// Copies of the content files a scene reads, in a directory the content reader is pointed at for as
// long as this lives.
class ContentCopy {
  public:
    ContentCopy()
        : dir_(std::filesystem::temp_directory_path() / ("cardgame-content-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        for (const char* name : {"services.json", "scenes.json", "store.json"})
            std::filesystem::copy_file(assetsDirectory() / name, dir_ / name,
                                       std::filesystem::copy_options::overwrite_existing);
        if (const char* old = std::getenv("CARDGAME_ASSETS")) previous_ = old;
        ::setenv("CARDGAME_ASSETS", dir_.c_str(), 1);
    }
    ~ContentCopy() {
        if (previous_)
            ::setenv("CARDGAME_ASSETS", previous_->c_str(), 1);
        else
            ::unsetenv("CARDGAME_ASSETS");
        std::filesystem::remove_all(dir_);
    }
    void change(const char* name, const char* pointer, ContentNode::Json value) {
        ContentNode::Json document = ContentReader::load(dir_ / name).json();
        document[ContentNode::Json::json_pointer(pointer)] = std::move(value);
        std::ofstream(dir_ / name) << document.dump(2);
    }

  private:
    std::filesystem::path dir_;
    std::optional<std::string> previous_;
};

// Each scene reads all of its content first: a fault in the last value it reads stops the load with
// none of the scene's objects made (the ad manager, which outlives scenes, may already be there).
TEST(StoreScene, AMalformedContentFileStopsTheLoadBeforeAnyObjectIsMade) {
    struct Case {
        int index;
        const char* file;
        const char* pointer;
    };
    for (const Case& c : {Case{0, "scenes.json", "/launch/consent/widgets/MoreAppsButton/colour"},
                          Case{1, "scenes.json", "/menu/loading/widgets/Label/colour"},
                          Case{2, "store.json", "/adverts/loading/widgets/Label/colour"},
                          Case{2, "scenes.json", "/links/rateUs"}}) {
        SCOPED_TRACE(std::string(c.file) + c.pointer);
        ContentCopy copy;
        copy.change(c.file, c.pointer, "red");
        World world;
        registerScenes(world.runtime());
        try {
            world->loadSceneNow(c.index);
            ADD_FAILURE() << "the scene was built";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::filesystem::path(e.file()).filename(), c.file);
        }
        for (const GameObject* root : world->roots()) EXPECT_TRUE(root->survivesLoads()) << root->name();
    }
}

}  // namespace
}  // namespace cardgame::testing
