#include <gtest/gtest.h>

#include <functional>

#include "support/World.h"

namespace cardgame::testing {
namespace {

class Holder : public Component {
  public:
    Ref<GameObject> part;     // inside the template: follows the copy
    Ref<GameObject> outside;  // outside it: stays
    std::vector<Ref<Holder>> peers;
    SceneEvent clicked;
    // Not registered, so known to the copy only by being copied: they follow into the copy too.
    Ref<GameObject> label;
    struct {
        std::vector<Ref<Component>> parts;
    } nested;
    std::function<Ref<GameObject>()> lidLater;
    int awakeCount = 0;
    int pinged = 0;

    static void describe(TypeBuilder<Holder>& t) {
        t.name("Holder");
        t.field("part", &Holder::part);
        t.field("outside", &Holder::outside);
        t.field("peers", &Holder::peers);
        t.field("clicked", &Holder::clicked);
        t.operation("Ping", &Holder::Ping);
    }
    void awake() override { ++awakeCount; }
    void Ping() { ++pinged; }
};

class Marker : public Component {};

struct Fixture {
    World world;
    GameObject& outside = world.object("Outside");
    GameObject& original = world->createTemplate("Crate");
    GameObject& lid = world.object("Lid", &original);
    Holder* holder = nullptr;
    Fixture() {
        original.transform().setLocalPosition({1, 0, 0});
        lid.transform().setLocalPosition({0, 1, 0});
        holder = &original.addComponent<Holder>();
        holder->part = lid;
        holder->outside = outside;
        holder->peers.push_back(Ref<Holder>(holder));
        holder->clicked.bind(*holder, "Ping");
        GameObject& label = world.object("Label", &lid);
        holder->label = label;
        holder->nested.parts = {Ref<Component>(holder), Ref<Component>(label.addComponent<Marker>())};
        holder->lidLater = [lid = Ref<GameObject>(lid)] { return lid; };
        holder->clicked.listen([self = Ref<Holder>(holder)] { self->Ping(); });
    }
};

TEST(Template, IsNeverAwakeNorFound) {
    Fixture f;
    EXPECT_EQ(f.holder->awakeCount, 0);
    EXPECT_FALSE(f.world->findByName("Crate"));
    // Even a search that includes inactive objects passes over the template's component.
    EXPECT_FALSE(f.world->findObjectOfType<Holder>(true));
}

TEST(Template, CopyHasTheChildrenAndReferencesPointIntoTheCopy) {
    Fixture f;
    GameObject& copy = f.world->instantiate(f.original);
    Holder& h = *copy.getComponent<Holder>();
    EXPECT_EQ(h.awakeCount, 1);
    ASSERT_EQ(copy.transform().childCount(), 1);
    GameObject& lid = *copy.transform().child(0);
    EXPECT_EQ(lid.name(), "Lid");
    EXPECT_EQ(lid.transform().childCount(), 1);
    EXPECT_EQ(h.part, Ref<GameObject>(lid));
    EXPECT_EQ(h.outside, Ref<GameObject>(f.outside));
    EXPECT_EQ(h.peers[0].get(), &h);

    h.clicked.raise();  // its bound operation and its listener
    EXPECT_EQ(h.pinged, 2);
    EXPECT_EQ(f.holder->pinged, 0);
    EXPECT_TRUE(f.world->findObjectOfType<Holder>());

    GameObject& label = *lid.transform().child(0);
    EXPECT_EQ(h.label, Ref<GameObject>(label));
    ASSERT_EQ(h.nested.parts.size(), 2u);
    EXPECT_EQ(h.nested.parts[0].get(), &h);
    EXPECT_EQ(h.nested.parts[1], Ref<Component>(label.getComponent<Marker>()));
    EXPECT_EQ(h.lidLater(), Ref<GameObject>(lid));
    // The original still points into itself.
    EXPECT_EQ(f.holder->label->transform().parent(), Ref<GameObject>(f.lid));
    EXPECT_EQ(f.holder->lidLater(), Ref<GameObject>(f.lid));
}

TEST(Template, ACopyOfACopyPointsIntoItselfAndAnUncopyableTreeMakesNothing) {
    Fixture f;
    GameObject& first = f.world->instantiate(f.original);
    GameObject& second = f.world->instantiate(first);
    Holder& h = *second.getComponent<Holder>();
    EXPECT_EQ(h.part, second.transform().child(0));
    EXPECT_EQ(h.lidLater(), second.transform().child(0));
    EXPECT_EQ(h.nested.parts[0].get(), &h);

    struct Pinned : Component {
        Pinned() = default;
        Pinned(const Pinned&) = delete;
    };
    f.world.object("Pin", &f.lid).addComponent<Pinned>();
    const size_t before = f.world->sceneObjects().size();
    EXPECT_THROW(f.world->instantiate(f.original), std::logic_error);
    EXPECT_EQ(f.world->sceneObjects().size(), before);
}

TEST(Template, PlacementUnderAParentOrAtAPose) {
    Fixture f;
    GameObject& shelf = f.world.object("Shelf");
    shelf.transform().setPosition({0, 0, 10});
    GameObject& under = f.world->instantiate(f.original, &shelf);
    // The shelf has no turn or scale, so the crate's local (1, 0, 0) is simply added to (0, 0,
    // 10).
    EXPECT_EQ(under.transform().position(), Vec3(1, 0, 10));  // local placement kept

    GameObject& posed = f.world->instantiate(f.original, {5, 5, 5}, math::fromEuler({0, 90, 0}));
    EXPECT_EQ(posed.transform().position(), Vec3(5, 5, 5));
    const Vec3 lidAt = posed.transform().child(0)->transform().position();
    // The lid sits 1 above the crate, along the axis of the turn, so the yaw leaves its height at
    // 5 + 1 = 6.
    EXPECT_NEAR(lidAt.y, 6, 1e-5);

    // Copies of a live object work too, and copying the copy works again.
    GameObject& again = f.world->instantiate(posed);
    EXPECT_EQ(again.transform().position(), Vec3(5, 5, 5));
}

}  // namespace
}  // namespace cardgame::testing
