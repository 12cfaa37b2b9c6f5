#include <gtest/gtest.h>

#include "support/World.h"

namespace cardgame::testing {
namespace {

enum class Mode { Off, On };

class Panel : public Component {
public:
    int TotalCash = 12;
    float speed = 1.5f;
    bool isOpen = false;
    std::string title = "Store";
    Mode mode = Mode::On;
    Quat facing = math::identity();
    Ref<GameObject> target;
    SceneEvent onClick;
    BasicEvent<float> onValue;
    int added = 0;
    float lastValue = 0;
    std::string lastText;

    static void describe(TypeBuilder<Panel>& t) {
        t.name("Panel");
        t.field("TotalCash", &Panel::TotalCash);
        t.field("speed", &Panel::speed);
        t.field("isOpen", &Panel::isOpen);
        t.field("title", &Panel::title);
        t.field("mode", &Panel::mode);
        t.field("facing", &Panel::facing);
        t.field("target", &Panel::target);
        t.field("onClick", &Panel::onClick);
        t.operation("AddCash", &Panel::AddCash);
        t.operation("SetValue", &Panel::SetValue);
        t.operation("Rename", &Panel::Rename);
        t.operation("Open", &Panel::Open);
        t.operation("Place", &Panel::Place);
    }
    void AddCash(int amount) { added += amount; }
    void SetValue(float v) { lastValue = v; }
    void Rename(std::string text) { lastText = std::move(text); }
    void Open() { isOpen = true; }
    void Place(int amount, std::string where) {
        added += amount;
        lastText = std::move(where);
    }
};

TEST(TypeRegistry, FieldsReadAsText) {
    World world;
    GameObject& o = world.object("Hud");
    Panel& p = o.addComponent<Panel>();
    p.target = o;
    p.onClick.bind(p, "Open");
    const TypeInfo& info = p.typeInfo();
    EXPECT_EQ(info.name, "Panel");
    struct Case {
        const char* field;
        const char* text;
    };
    // A plain enum reads as its number, so Mode::On is 1; a reference reads as its target's name
    // and an event as the type and operation bound to it.
    const Case cases[] = {{"TotalCash", "12"}, {"speed", "1.5"},  {"isOpen", "false"},       {"title", "Store"},
                          {"mode", "1"},       {"target", "Hud"}, {"onClick", "Panel.Open"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(info.field(c.field)) << c.field;
        EXPECT_EQ(toText(info.field(c.field)->get(p)), c.text) << c.field;
    }
    EXPECT_EQ(world->types().find("Panel"), &info);
}

TEST(TypeRegistry, OperationsTakeTheirOneArgument) {
    World world;
    Panel& p = world.object().addComponent<Panel>();
    const TypeInfo& info = p.typeInfo();
    info.operation("AddCash")->call(p, 5);
    EXPECT_EQ(p.added, 5);
    EXPECT_EQ(info.operation("SetValue")->arg, ArgKind::Float);

    Arg converted;
    // A whole number widens to a float, but text is not parsed into a number.
    EXPECT_TRUE(convertArg(Arg(3), ArgKind::Float, converted));
    EXPECT_EQ(std::get<float>(converted), 3.0f);
    EXPECT_FALSE(convertArg(Arg(std::string("x")), ArgKind::Int, converted));
}

TEST(TypeRegistry, PlainFieldsAreWrittenInTheFormTheyRead) {
    World world;
    Panel& p = world.object("Hud").addComponent<Panel>();
    p.onClick.bind(p, "Open");
    const TypeInfo& info = p.typeInfo();
    const auto set = [&](const char* field, const FieldValue& value) {
        return info.field(field)->set(p, value);
    };
    EXPECT_TRUE(set("TotalCash", int64_t{40}));
    EXPECT_TRUE(set("speed", 0.25));
    EXPECT_TRUE(set("isOpen", true));
    EXPECT_TRUE(set("title", std::string("Shop")));
    EXPECT_TRUE(set("mode", int64_t{0}));
    EXPECT_TRUE(set("facing", Vec3(0, 90, 0)));
    EXPECT_EQ(p.TotalCash, 40);
    EXPECT_EQ(p.speed, 0.25f);
    EXPECT_TRUE(p.isOpen);
    EXPECT_EQ(p.title, "Shop");
    EXPECT_EQ(p.mode, Mode::Off);
    EXPECT_EQ(toText(info.field("facing")->get(p)), "(0, 90, 0)");

    // What does not fit changes nothing; references and events are wired by the scene, not written.
    EXPECT_FALSE(set("TotalCash", int64_t{1} << 40));
    EXPECT_FALSE(set("TotalCash", 1.5));
    EXPECT_FALSE(set("title", true));
    EXPECT_EQ(p.TotalCash, 40);
    EXPECT_EQ(p.title, "Shop");
    EXPECT_FALSE(info.field("target")->set);
    EXPECT_FALSE(info.field("onClick")->set);
}

TEST(TypeRegistry, AnOperationOfTwoArgumentsTakesBothAndNoEventBindsIt) {
    World world;
    Panel& p = world.object().addComponent<Panel>();
    const OperationInfo* op = p.typeInfo().operation("Place");
    ASSERT_TRUE(op);
    EXPECT_EQ(op->arg, ArgKind::Int);
    EXPECT_EQ(op->arg2, ArgKind::Text);
    op->call2(p, 3, std::string("top"));
    EXPECT_EQ(p.added, 3);
    EXPECT_EQ(p.lastText, "top");
    EXPECT_THROW(op->call(p, 3), std::invalid_argument);
    EXPECT_THROW(p.onClick.bind(p, "Place"), std::invalid_argument);
    EXPECT_THROW(p.invoke("Place", 1), std::invalid_argument);
}

TEST(TypeRegistry, EventsRunNamedBindingsAndListenersInOrder) {
    World world;
    Panel& p = world.object().addComponent<Panel>();
    std::vector<std::string> order;
    // The 10 is stored with the binding and handed to AddCash at each raise, since this event
    // carries no value of its own.
    p.onClick.bind(p, "AddCash", 10);
    p.onClick.listen([&] { order.push_back("listener"); });
    p.onClick.raise();
    EXPECT_EQ(p.added, 10);
    EXPECT_EQ(order.size(), 1u);

    p.onValue.bind(p, "SetValue");
    // A binding with a fixed argument ignores the raised value: 0.25 goes to SetValue, while
    // Rename gets its stored text, although it could not take a float as it is.
    p.onValue.bind(p, "Rename", std::string("fixed"));
    p.onValue.raise(0.25f);
    EXPECT_EQ(p.lastValue, 0.25f);
    EXPECT_EQ(p.lastText, "fixed");
    EXPECT_THROW(p.onClick.bind(p, "NoSuchThing"), std::invalid_argument);
}

TEST(TypeRegistry, InvokeByNameRejectsUnknownOperations) {
    World world;
    Panel& p = world.object().addComponent<Panel>();
    EXPECT_THROW(p.invoke("Nope", 1), std::invalid_argument);
    EXPECT_THROW(p.invoke("AddCash", 1), std::invalid_argument);  // needs an argument
    p.invoke("Open", 0.5);
    // The run is exactly as long as the delay, so the call has to fire by the end of it, not a
    // frame later.
    world.run(0.5);
    EXPECT_TRUE(p.isOpen);
}

}  // namespace
}  // namespace cardgame::testing
