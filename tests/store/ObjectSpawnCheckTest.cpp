#include "store/ObjectSpawnCheck.h"

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// A 1 m preview at the origin, and solids to bring into it and take away.
struct Preview {
    World w;
    GameObject& preview = w.object("Preview");
    ObjectSpawnCheck* check = nullptr;
    MeshRenderer* look = nullptr;

    Preview() {
        preview.addComponent<BoxCollider>().isTrigger = true;
        look = &preview.addComponent<MeshRenderer>(MeshShape::Box);
        check = &preview.addComponent<ObjectSpawnCheck>();
        check->Mat = Ref<MeshRenderer>(*look);
    }
    GameObject& solid(const char* name, const Vec3& at, const char* tag = "Untagged", bool trigger = false) {
        GameObject& o = w.object(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().isTrigger = trigger;
        return o;
    }
    bool red() const { return !check->isSpawn && look->colour == ObjectSpawnCheck::kBlocked; }
    bool green() const { return check->isSpawn && look->colour == ObjectSpawnCheck::kClear; }
};

TEST(ObjectSpawnCheck, StaysRedUntilTheLastOfTwoOverlapsEnds) {
    Preview p;
    p.w.frames(2);
    EXPECT_TRUE(p.green());
    GameObject& wall = p.solid("Wall", {0.8f, 0, 0});
    GameObject& box = p.solid("Box", {-0.8f, 0, 0});
    p.w.frames(2);
    EXPECT_TRUE(p.red());
    EXPECT_EQ(p.check->touchingCount(), 2);

    wall.transform().setPosition({5, 0, 0});
    p.w.frames(2);
    EXPECT_TRUE(p.red()) << "one overlap ended, the other goes on";
    EXPECT_EQ(p.check->touchingCount(), 1);

    // A solid that goes away without an exit (destroyed) is forgotten too.
    p.w->destroy(Ref<GameObject>(box));
    p.w.frames(2);
    EXPECT_TRUE(p.green());
}

TEST(ObjectSpawnCheck, TheFloorTriggersAndTheCarriedShelfNeverCount) {
    struct Case {
        const char* what;
        const char* tag;
        bool trigger;
        bool carried;
    };
    for (const Case& c : {Case{"floor", ObjectSpawnCheck::kFloor, false, false},
                          Case{"trigger", "Untagged", true, false}, Case{"carried shelf", "Untagged", false, true}}) {
        Preview p;
        GameObject& other = p.solid(c.what, {0.5f, 0, 0}, c.tag, c.trigger);
        if (c.carried) p.check->carried = other;
        p.w.frames(3);
        EXPECT_TRUE(p.green()) << c.what;
    }
}

// Off the store's floor (past a wall, in the street) a preview that must stand on it is red.
TEST(ObjectSpawnCheck, OneThatMustStandOnTheFloorIsRedBeyondIt) {
    Preview p;
    p.check->keepOnFloor = true;
    GameObject& floor = p.solid("Floor", {0, -1, 0}, ObjectSpawnCheck::kFloor);
    floor.transform().setLocalScale({4, 1, 4});
    p.w.frames(2);
    EXPECT_TRUE(p.green());
    p.preview.transform().setPosition({6, 0, 0});
    p.w.frames(2);
    EXPECT_TRUE(p.red());
    EXPECT_EQ(p.check->touchingCount(), 0);
}

// Before any physics step: a preview made inside a wall is red at once, and asked again after a
// move it answers for where it is now.
TEST(ObjectSpawnCheck, TheOverlapQueryAnswersBeforeThePhysicsStep) {
    Preview p;
    p.solid("Wall", {0.5f, 0, 0});
    p.check->Recheck();
    EXPECT_TRUE(p.red());
    p.preview.transform().setPosition({-3, 0, 0});
    p.check->Recheck();
    EXPECT_TRUE(p.green());
}

}  // namespace
}  // namespace cardgame::testing
