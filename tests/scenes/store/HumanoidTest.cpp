#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/store/Humanoid.h"
#include "scenes/store/StoreContent.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

struct Person {
    World world;
    CharactersContent characters = loadStoreContent().characters;
    GameObject& spot = world.object("Customer");
    GameObject& model = buildHumanoid(world.runtime(), characters, spot, 0);
    Animator& anim = *model.getComponent<Animator>();

    Vec3 euler(const char* joint) const {
        return model.transform().find(joint)->transform().localEulerAngles();
    }
    float hips() const { return model.transform().find("Body")->transform().localPosition().y; }
};

// The widest swing of a joint about X over two seconds of frames.
float swing(Person& p, const char* joint) {
    float most = 0;
    for (int f = 0; f < 120; ++f) {
        p.world.frames(1);
        most = std::max(most, std::abs(p.euler(joint).x));
    }
    return most;
}

TEST(Humanoid, EachStateIsReachedFromItsParameter) {
    struct Case {
        std::function<void(Animator&)> set;
        const char* state;
    };
    const Case cases[] = {
        {[](Animator&) {}, "Idle"},
        {[](Animator& a) { a.setFloat("Speed", 3.5f); }, "Walk"},
        {[](Animator& a) { a.setBool("PickupMedium", true); }, "Pickup"},
        {[](Animator& a) { a.setBool("HandMoney", true); }, "HandMoney"},
        {[](Animator& a) { a.setBool("Sit", true); }, "Sit"},
        {[](Animator& a) { a.play("Sit"); }, "Sit"},
        {[](Animator& a) { a.setTrigger("ExtraCash"); }, "Cheer"},
        {[](Animator& a) { a.setTrigger("ReceiveCash"); }, "Nod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Person p;
        p.world.frames(1);
        c.set(p.anim);
        p.world.frames(2);
        EXPECT_EQ(p.anim.currentState(), c.state);
    }
}

TEST(Humanoid, ActionsEndBackOnTheirFeet) {
    Person p;
    p.anim.setBool("PickupMedium", true);
    p.world.run(1.5);
    p.anim.setBool("PickupMedium", false);
    p.world.frames(2);
    EXPECT_EQ(p.anim.currentState(), "Idle");
    // The counter thanks a customer still holding out the note: the reaction plays, then it stands.
    p.anim.setBool("HandMoney", true);
    p.world.frames(2);
    p.anim.setTrigger("ReceiveCash");
    p.anim.setBool("HandMoney", false);
    p.world.frames(2);
    EXPECT_EQ(p.anim.currentState(), "Nod");
    p.world.run(1);
    EXPECT_EQ(p.anim.currentState(), "Idle");
    // Seated by name, a person stays seated while standing still and gets up to walk.
    p.anim.play("Sit");
    p.world.run(1);
    EXPECT_EQ(p.anim.currentState(), "Sit");
    EXPECT_LT(p.hips(), 0.6f);
    p.anim.setFloat("Speed", 3.5f);
    p.world.frames(2);
    EXPECT_EQ(p.anim.currentState(), "Walk");
}

TEST(Humanoid, LimbsSwingWhileWalkingAndRestWhenStill) {
    Person p;
    p.world.frames(2);
    EXPECT_LT(swing(p, "Body/LegL"), 0.5f);
    EXPECT_LT(swing(p, "Body/ArmR"), 0.5f);
    p.anim.setFloat("Speed", 3.5f);
    EXPECT_GT(swing(p, "Body/LegL"), 20);
    EXPECT_GT(swing(p, "Body/LegR"), 20);
    EXPECT_GT(swing(p, "Body/ArmL"), 15);
    EXPECT_GT(swing(p, "Body/LegL/KneeL"), 20);
    p.anim.setFloat("Speed", 0);
    p.world.frames(2);
    EXPECT_LT(swing(p, "Body/LegL"), 0.5f);
    EXPECT_LT(swing(p, "Body/ArmR"), 0.5f);
}

TEST(Humanoid, LooksDifferInColourAndSize) {
    World world;
    const CharactersContent characters = loadStoreContent().characters;
    ASSERT_GE(characters.looks.size(), 3u);
    const auto shirt = [&](int look) {
        GameObject& model = buildHumanoid(world.runtime(), characters, world.object(), look);
        return std::pair(model.transform().find("Body/Torso")->getComponent<MeshRenderer>()->colour,
                         model.transform().localScale().y);
    };
    for (int a = 0; a < static_cast<int>(characters.looks.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(characters.looks.size()); ++b) EXPECT_NE(shirt(a), shirt(b));
    // Look numbers wrap, so a spawner may count on.
    EXPECT_EQ(shirt(static_cast<int>(characters.looks.size())), shirt(0));
}

TEST(Humanoid, TheBagHidesAndHoldsWhatIsBought) {
    World world;
    const CharactersContent characters = loadStoreContent().characters;
    GameObject& customer = world.object("Customer");
    GameObject& model = buildHumanoid(world.runtime(), characters, customer, 1);
    EXPECT_EQ(customer.transform().child(0).get(), &model);
    const Ref<GameObject> holder = model.transform().find("Body/ArmR/Bag/ProductParent");
    ASSERT_TRUE(holder);
    GameObject& bag = *holder->transform().parent();
    EXPECT_EQ(bag.name(), "Bag");
    bag.setActive(false);
    world.frames(1);
    EXPECT_FALSE(model.transform().find("Body/ArmR/Bag/Sack")->activeInHierarchy());
}

}  // namespace
}  // namespace cardgame::testing
