#include "sim/SceneDump.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TestScenes.h"
#include "platform/scene/SceneEvent.h"
#include "sim/SimCommand.h"
#include "support/World.h"

namespace cardgame::sim {
namespace {

// Raises its event; the dump shows what the event is bound to.
class Trigger : public Component {
  public:
    SceneEvent onFire;
    static void describe(TypeBuilder<Trigger>& t) {
        t.name("Trigger");
        t.field("onFire", &Trigger::onFire);
        t.operation("Fire", &Trigger::Fire);
    }
    void Fire() { onFire.raise(); }
};

// The child turns and scales with its parent: its world placement differs from its local one.
TEST(SceneDump, PrintsTheTreeWithPlacementsFieldsOperationsAndBindings) {
    testing::World world;
    world->sceneList().add(4, "Tiny", [](Runtime& r) {
        GameObject& root = r.createObject("Root");
        root.setTag("Player");
        root.transform().setPosition({1, 2, 3});
        root.transform().setEulerAngles({0, 90, 0});
        root.transform().setLocalScale(Vec3(2));
        auto& counter = root.addComponent<testing::Counter>();
        GameObject& child = r.createObject("Child", &root);
        child.transform().setLocalPosition({1, 0, 0});
        child.addComponent<Trigger>().onFire.bind(counter, "Reset");
        child.getComponent<Trigger>()->setEnabled(false);
        GameObject& hidden = r.createObject("Hidden");
        r.createObject("Inner", &hidden);
        hidden.setActive(false);
        counter.target = child;
    });
    world->loadSceneNow(4);
    world.frames(3);
    std::ostringstream out;
    dumpScene(world.runtime(), out);
    EXPECT_EQ(
        out.str(),
        "scene 4 \"Tiny\" after 0.05 s (3 frames)\n"
        "Root [active] tag Player at (1, 2, 3)\n"
        "  Transform\n"
        "    position = (1, 2, 3)\n"
        "    rotation = (0, 90, 0)\n"
        "    scale = (2, 2, 2)\n"
        "  Counter\n"
        "    count = 0\n"
        "    speed = 1.5\n"
        "    label = \"hello\"\n"
        "    flag = true\n"
        "    spot = (1, 2, 3)\n"
        "    grid = (4, 5, 0)\n"
        "    rolled = -1\n"
        "    countAtStart = 0\n"
        "    target = Root/Child\n"
        "    items = []\n"
        "    nothing = null\n"
        "    position = (1, 2, 3)\n"
        "    operations: Add(int), Scale(float), Rename(text), SetFlag(bool), Reset(), Roll(), Mark(int, "
        "text)\n"
        "  Root/Child [active] at (1, 2, 1)\n"
        "    Transform\n"
        "      position = (1, 2, 1)\n"
        "      rotation = (0, 90, 0)\n"
        "      scale = (2, 2, 2)\n"
        "      localPosition = (1, 0, 0)\n"
        "      localRotation = (0, 0, 0)\n"
        "      localScale = (1, 1, 1)\n"
        "    Trigger (disabled)\n"
        "      onFire = \"Counter.Reset\"\n"
        "      operations: Fire()\n"
        "Hidden [inactive]\n"
        "  Hidden/Inner [active, parent inactive]\n");
}

TEST(SimCommand, DumpLoadsTheSceneRunsAndPrints) {
    std::ostringstream out, err;
    SimOptions options;
    options.dump = true;
    options.dumpScene = 1;
    options.dumpAfter = 0.5;
    EXPECT_EQ(runSim(options, out, err, testing::registerTestScenes), 0) << err.str();
    EXPECT_EQ(out.str(), "scene 1 \"Second\" after 0.5 s (30 frames)\nOther [active]\n");

    // The dump option stays on and only the index changes. The first run's text is still in out,
    // so this case looks at err.
    options.dumpScene = 9;
    EXPECT_EQ(runSim(options, out, err, testing::registerTestScenes), 2);
    EXPECT_NE(err.str().find("there is no scene with build index 9"), std::string::npos);
}

TEST(SimCommand, RefusesMissingOrUnreadableScripts) {
    std::ostringstream out, err;
    SimOptions options;
    EXPECT_EQ(runSim(options, out, err, testing::registerTestScenes), 2);
    options.scripts = {"/nonexistent/x.sim"};
    EXPECT_EQ(runSim(options, out, err, testing::registerTestScenes), 2);
    EXPECT_NE(out.str().find("/nonexistent/x.sim:0: cannot read the script"), std::string::npos);
}

}  // namespace
}  // namespace cardgame::sim
