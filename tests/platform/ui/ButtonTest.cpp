/*
 * Checks when a UI button accepts a click, made directly by call or through simulated pointer
 * events, and what a click sets off. Each case builds a new rig holding a panel, a button with a
 * label on top, and a listener that counts clicks. Pointer positions are given in layout
 * coordinates and converted to screen positions before they reach the UI. The last test goes
 * through the button's type information instead, by reading fields as text and calling an
 * operation by name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace cardgame::testing {
namespace {

// A button with a label on it, inside a panel; clicks are counted.
struct ButtonRig : UiFixture {
    static constexpr Vec2 kCentre{400, 300};
    // These members are initialised in the order they are declared, and each needs an earlier one
    // as its parent or owner, so the order must stay.
    GameObject& panel = box("Panel", {960, 540}, {1920, 1080});
    Image& face = image("Button", kCentre, {200, 80}, &panel);
    Button& button = face.gameObject().addComponent<Button>();
    Text& label = box("Label", {100, 40}, {180, 60}, &face.gameObject()).addComponent<Text>();
    int clicks = 0;

    ButtonRig() {
        // Holds a pointer to this rig, so the rig must stay where it was built.
        button.onClick.listen([this] { ++clicks; });
    }

    void press(Vec2 down, Vec2 up) {
        ui().pointerDown(screen(down));
        // The move comes before the release, so the UI has already seen the pointer at the place
        // where it is let go.
        ui().pointerMove(screen(up));
        ui().pointerUp(screen(up));
    }
};

TEST(Button, HiddenDisabledOrNonInteractableButtonRefusesAClick) {
    struct Case {
        const char* what;
        std::function<void(ButtonRig&)> change;
        bool clicks;
    };
    const Case cases[] = {
        {"shown and interactable", [](ButtonRig&) {}, true},
        {"its object hidden", [](ButtonRig& r) { r.face.gameObject().setActive(false); }, false},
        {"a parent hidden", [](ButtonRig& r) { r.panel.setActive(false); }, false},
        {"the button disabled", [](ButtonRig& r) { r.button.setEnabled(false); }, false},
        {"not interactable", [](ButtonRig& r) { r.button.interactable = false; }, false},
    };
    for (const Case& c : cases) {
        // A new rig per case, since the change is not undone and the count has to start at 0.
        ButtonRig r;
        c.change(r);
        EXPECT_EQ(r.button.click(), c.clicks) << c.what;
        EXPECT_EQ(r.button.whyNotUsable().empty(), c.clicks) << c.what;
        r.press(ButtonRig::kCentre, ButtonRig::kCentre);
        // One click comes from click() and one from the pointer, so a usable button counts 2. A
        // refused one counts 0 by both ways.
        EXPECT_EQ(r.clicks, c.clicks ? 2 : 0) << c.what;
    }
}

TEST(Button, PointerClicksOnlyWhenPressedAndReleasedOverIt) {
    const Vec2 on = ButtonRig::kCentre, off{1500, 900};
    struct Case {
        Vec2 down, up;
        int clicks;
    };
    // The press lands on the label, a raycast target, and goes to the button under it.
    for (const Case& c : {Case{on, on, 1}, Case{on, off, 0}, Case{off, on, 0}}) {
        ButtonRig r;
        r.press(c.down, c.up);
        EXPECT_EQ(r.clicks, c.clicks) << c.down.x << " -> " << c.up.x;
        // Holds for a release elsewhere too: the button must not stay pressed after the pointer
        // went down on it and up at (1500, 900).
        EXPECT_FALSE(r.button.pressed());
    }

    // A widget drawn over the button takes the press, and a non-interactable button in front of
    // another does not let it through.
    ButtonRig covered;
    // Made after the button in the same panel, at the same centre and larger than its 200 by 80,
    // so it covers the button completely.
    covered.image("Cover", ButtonRig::kCentre, {300, 300}, &covered.panel);
    covered.press(on, on);
    EXPECT_EQ(covered.clicks, 0);

    ButtonRig blocked;
    Image& over = blocked.image("Over", ButtonRig::kCentre, {300, 300}, &blocked.panel);
    over.gameObject().addComponent<Button>().interactable = false;
    blocked.press(on, on);
    EXPECT_EQ(blocked.clicks, 0);
}

TEST(Button, ClickRunsTheBoundOperationAndShowsInDumps) {
    ButtonRig r;
    auto calls = std::make_shared<std::vector<std::string>>();
    auto& target = r.world.object("Target").addComponent<Recorder>("t", calls);
    r.button.onClick.bind(target, "Ping");
    const TypeInfo& type = r.button.typeInfo();
    // The rig's counting listener hangs on onClick as well, but the text shows just the bound
    // operation.
    EXPECT_EQ(toText(type.field("onClick")->get(r.button)), "Recorder.Ping");
    EXPECT_EQ(toText(type.field("interactable")->get(r.button)), "true");
    type.operation("Click")->call(r.button, {});
    EXPECT_EQ(calls->back(), "t:Ping");
}

}  // namespace
}  // namespace cardgame::testing
