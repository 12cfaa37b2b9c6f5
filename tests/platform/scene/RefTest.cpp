/*
 * Checks that references notice when their target is gone. A plain destroy leaves the object
 * readable until the frame ends, while destroyNow empties references at once, including those to
 * components and descendants. References are also converted between component types, where a
 * mismatch gives an empty reference.
 */
#include <gtest/gtest.h>

#include "support/World.h"

namespace cardgame::testing {
namespace {

class Marker : public Component {};
class OtherMarker : public Component {};

TEST(Ref, DestroyedObjectReadsNullFromTheEndOfTheFrame) {
    World world;
    GameObject& object = world.object("Box");
    Ref<GameObject> ref(object);
    Ref<Marker> marker = Ref<Marker>(&object.addComponent<Marker>());

    world->destroy(ref);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    world.frames(1);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(marker == nullptr);
    // Comparing a dead reference with null is allowed, but reaching through it throws.
    EXPECT_THROW(ref->name(), NullRefError);
}

TEST(Ref, DestroyNowIsImmediateAndReusedSlotsDoNotAlias) {
    World world;
    Ref<GameObject> first(world.object("First"));
    world->destroyNow(first);
    EXPECT_TRUE(first == nullptr);
    Ref<GameObject> second(world.object("Second"));  // takes the freed slot
    // Sharing the slot is what gives the next checks their point: the index alone cannot tell the
    // two objects apart, and the old reference must still read null.
    EXPECT_EQ(first.handle().index, second.handle().index);
    EXPECT_TRUE(first == nullptr);
    EXPECT_FALSE(first == second);
}

TEST(Ref, ConvertsBetweenComponentTypes) {
    World world;
    GameObject& object = world.object();
    object.addComponent<Marker>();
    Ref<Component> base = object.getComponent<Marker>();
    EXPECT_TRUE(base.as<Marker>());
    EXPECT_FALSE(base.as<OtherMarker>());
    EXPECT_FALSE(object.getComponent<OtherMarker>());
}

TEST(Ref, DestroyingAParentTakesItsSubtree) {
    World world;
    GameObject& parent = world.object("Parent");
    Ref<GameObject> child(world.object("Child", &parent));
    Ref<GameObject> grandchild(world.object("Grandchild", child.get()));
    world->destroyNow(Ref<GameObject>(parent));
    EXPECT_TRUE(child == nullptr);
    EXPECT_TRUE(grandchild == nullptr);
    EXPECT_EQ(world->handles().liveCount(), 1u);  // only the template holder is left
}

}  // namespace
}  // namespace cardgame::testing
