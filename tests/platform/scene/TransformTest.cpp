#include <gtest/gtest.h>

#include <functional>

#include "support/World.h"

namespace cardgame::testing {
namespace {

void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct Rig {
    World world;
    GameObject& parent = world.object("Parent");
    GameObject& child = world.object("Child", &parent);
    Rig() {
        parent.transform().setLocalPosition({10, 0, 0});
        parent.transform().setLocalEulerAngles({0, 90, 0});
        parent.transform().setLocalScale({2, 2, 2});
        child.transform().setLocalPosition({0, 0, 1});
    }
};

TEST(Transform, WorldFollowsTheParentChain) {
    Rig rig;
    // Parent yawed right: its forward is +X, and scale 2 doubles the offset.
    expectNear(rig.child.transform().position(), {12, 0, 0});
    expectNear(rig.child.transform().forward(), {1, 0, 0});
    expectNear(rig.child.transform().lossyScale(), {2, 2, 2});
}

// World values are kept between reads: every kind of change above a node must reach it.
TEST(Transform, WorldValuesFollowEveryChangeAboveThem) {
    Rig r;
    GameObject& grandchild = r.world.object("Grandchild", &r.child);
    grandchild.transform().setLocalPosition({1, 0, 0});
    const auto read = [&] { return grandchild.transform().position(); };
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"parent moved", [&] { r.parent.transform().setLocalPosition({0, 5, 0}); }},
        {"parent turned", [&] { r.parent.transform().setEulerAngles({0, 0, 90}); }},
        {"parent scaled", [&] { r.parent.transform().setLocalScale({1, 3, 1}); }},
        {"child moved in world space", [&] { r.child.transform().setPosition({4, 4, 4}); }},
        {"child turned", [&] { r.child.transform().rotate({0, 45, 0}); }},
        {"child reparented", [&] { r.child.transform().setParent(nullptr, false); }},
    };
    for (const auto& c : changes) {
        (void)read();  // the cache is filled before the change
        c.apply();
        const Vec3 cached = read();
        // The same placement derived from scratch, from the local values up the chain.
        Mat4 world(1);
        Quat turn = math::identity();
        for (const GameObject* o = &grandchild; o; o = o->transform().parent().get()) {
            world = o->transform().localMatrix() * world;
            turn = o->transform().localRotation() * turn;
        }
        SCOPED_TRACE(c.change);
        expectNear(cached, Vec3(world[3]));
        EXPECT_NEAR(math::angleBetween(grandchild.transform().rotation(), turn), 0, 1e-3f);
    }
}

TEST(Transform, WorldAndLocalRoundTrip) {
    Rig rig;
    Transform& t = rig.child.transform();
    // Under the rig's parent this needs the full inverse: subtracting the parent's position gives
    // (-7, 4, 5), undoing the yaw (-5, 4, -7), and halving for the scale a local (-2.5, 2, -3.5).
    t.setPosition({3, 4, 5});
    expectNear(t.position(), {3, 4, 5});
    t.setRotation(math::fromEuler({10, 20, 30}));
    // Compares by angle, because a quaternion and its negation are the same rotation and their
    // components would differ.
    EXPECT_LT(math::angleBetween(t.rotation(), math::fromEuler({10, 20, 30})), 0.01f);
    expectNear(t.inverseTransformPoint(t.transformPoint({1, 2, 3})), {1, 2, 3});
}

TEST(Transform, ReparentKeepingOrNotKeepingTheWorldPlacement) {
    Rig rig;
    GameObject& loose = rig.world.object("Loose");
    loose.transform().setPosition({1, 2, 3});

    loose.transform().setParent(&rig.parent, true);
    expectNear(loose.transform().position(), {1, 2, 3});
    // Keeping the world size under a parent of scale 2 takes a local scale of 0.5.
    expectNear(loose.transform().lossyScale(), {1, 1, 1});

    // Back at the root the local values equal the world ones again, (1, 2, 3), which the next step
    // relies on.
    loose.transform().setParent(nullptr, true);
    loose.transform().setParent(&rig.parent, false);  // local values kept: it moves with the parent
    expectNear(loose.transform().localPosition(), {1, 2, 3});
    // Scaled to (2, 4, 6), turned to (6, 4, -2) and moved by 10, the object ends up at (16, 4,
    // -2).
    expectNear(loose.transform().position(), rig.parent.transform().transformPoint({1, 2, 3}));
    // The child already hangs below this parent, so the request would close a loop.
    EXPECT_THROW(rig.parent.transform().setParent(&rig.child), std::invalid_argument);
}

TEST(Transform, ChildrenKeepTheirOrder) {
    World world;
    GameObject& root = world.object("Root");
    GameObject& a = world.object("A", &root);
    GameObject& b = world.object("B", &root);
    GameObject& c = world.object("C", &root);
    EXPECT_EQ(root.transform().child(1)->name(), "B");
    EXPECT_EQ(c.transform().siblingIndex(), 2);

    c.transform().setAsFirstSibling();
    EXPECT_EQ(root.transform().child(0)->name(), "C");
    // An index past the end means the last place: C, A, B becomes C, B, A.
    a.transform().setSiblingIndex(99);
    EXPECT_EQ(root.transform().child(2)->name(), "A");
    EXPECT_EQ(b.transform().siblingIndex(), 1);

    // A re-parented object becomes its new parent's last child.
    GameObject& other = world.object("Other");
    world.object("X", &other);
    b.transform().setParent(&other);
    EXPECT_EQ(other.transform().child(1)->name(), "B");
    EXPECT_EQ(root.transform().childCount(), 2);
    EXPECT_THROW(root.transform().child(5), std::out_of_range);
    EXPECT_EQ(root.transform().find("A")->name(), "A");
    EXPECT_EQ(other.transform().find("B"), Ref<GameObject>(b));
}

TEST(Transform, LookAtAndRotateAround) {
    World world;
    GameObject& eye = world.object();
    eye.transform().lookAt({0, 0, -5});
    expectNear(eye.transform().forward(), {0, 0, -1});
    eye.transform().setPosition({1, 0, 0});
    // The positive quarter turn about the up axis carries +X to -Z, the same sense as the rig's
    // yaw, which carries +Z to +X.
    eye.transform().rotateAround({0, 0, 0}, math::kUp, 90);
    expectNear(eye.transform().position(), {0, 0, -1});
}

}  // namespace
}  // namespace cardgame::testing
