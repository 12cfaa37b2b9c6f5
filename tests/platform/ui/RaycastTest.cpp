/*
 * Checks which widget a screen point hits when several canvases overlap. A shared stack of widgets
 * is built so that creation order and sort order disagree; the tests then compare the full hit
 * list, the draw list and the topmost hit. The second test changes one stack per case and looks at
 * what comes to the top, so each case must first clear away whatever would cover the widget it is
 * about.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "platform/ui/Text.h"

namespace cardgame::testing {
namespace {

// Three canvases stacked over one point, each with widgets on it:
//   Top (sort order 1):    TopImage
//   Canvas (sort order 0): Back (with BackChild), then Front
//   Under (sort order -1): UnderImage
// Under is created last, so canvas order and scene order disagree.
struct Stack : UiFixture {
    static constexpr Vec2 kPoint{500, 500};
    GameObject& top = world.object("Top");
    Canvas& topCanvas = top.addComponent<Canvas>();
    Image& topImage = image("TopImage", kPoint, {100, 100}, &top);
    Image& back = image("Back", kPoint, {400, 400});
    // Back is 400 wide around (500, 500), so its lower-left corner is (300, 300); adding (200,
    // 200) puts this child's centre on kPoint too.
    Image& backChild = image("BackChild", {200, 200}, {50, 50}, &back.gameObject());
    Image& front = image("Front", kPoint, {200, 200});
    GameObject& under = world.object("Under");
    Canvas& underCanvas = under.addComponent<Canvas>();
    Image& underImage = image("UnderImage", kPoint, {800, 800}, &under);

    Stack() {
        topCanvas.sortOrder = 1;
        underCanvas.sortOrder = -1;
    }

    std::vector<std::string> namesAt(Vec2 canvasPoint) {
        std::vector<std::string> out;
        for (auto& w : ui().raycastAll(screen(canvasPoint))) out.push_back(w->gameObject().name());
        return out;
    }
    std::string topmostAt(Vec2 canvasPoint) {
        auto hit = ui().raycast(screen(canvasPoint));
        return hit ? hit->gameObject().name() : "(none)";
    }
};

TEST(UiRaycast, FindsWidgetsTopmostFirstBySortOrderThenTreeOrder) {
    Stack s;
    // A later sibling is drawn over the earlier one's whole subtree.
    EXPECT_EQ(s.namesAt(Stack::kPoint),
              (std::vector<std::string>{"TopImage", "Front", "BackChild", "Back", "UnderImage"}));

    // The draw order is the same list from the bottom up.
    std::vector<std::string> drawn;
    for (const WidgetDraw& d : s.ui().drawOrder()) drawn.push_back(d.widget->gameObject().name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"UnderImage", "Back", "BackChild", "Front", "TopImage"}));

    // The largest image, UnderImage, spans 100 to 900 on both axes, so this point lies outside the
    // whole stack.
    EXPECT_EQ(s.topmostAt({1900, 1000}), "(none)");
    // The return value tells whether the press landed on a widget.
    EXPECT_FALSE(s.ui().pointerDown(Stack::screen({1900, 1000})));
    EXPECT_TRUE(s.ui().pointerDown(Stack::screen(Stack::kPoint)));
}

TEST(UiRaycast, SkipsWhatIsHiddenDisabledOrNotATarget) {
    struct Case {
        const char* what;
        std::function<void(Stack&)> change;
        const char* topmost;
    };
    const Case cases[] = {
        {"inactive object", [](Stack& s) { s.topImage.gameObject().setActive(false); }, "Front"},
        {"not a raycast target", [](Stack& s) { s.topImage.raycastTarget = false; }, "Front"},
        {"disabled widget", [](Stack& s) { s.topImage.setEnabled(false); }, "Front"},
        {"disabled canvas", [](Stack& s) { s.topCanvas.setEnabled(false); }, "Front"},
        {"canvas sorted below", [](Stack& s) { s.topCanvas.sortOrder = -2; }, "Front"},
        {"inactive canvas object", [](Stack& s) { s.top.setActive(false); }, "Front"},
        {"a transparent label over everything stays a target",
         [](Stack& s) {
             // The label joins the same canvas after TopImage, so tree order puts it in front;
             // zero alpha must not take it out of the hit test.
             auto& label = s.box("Label", Stack::kPoint, {50, 50}, &s.top).addComponent<Text>();
             label.colour.w = 0;
         },
         "Label"},
        {"inactive parent hides its children",
         [](Stack& s) {
             // Top and Front go first, or they would answer before Back's subtree is reached.
             // BackChild itself stays active, so UnderImage can win only if the parent's state
             // hides it.
             s.top.setActive(false);
             s.front.gameObject().setActive(false);
             s.back.gameObject().setActive(false);
         },
         "UnderImage"},
        {"disabled parent widget keeps its children",
         [](Stack& s) {
             // Here Back's object stays active and just its widget is off, which must leave
             // BackChild hittable.
             s.top.setActive(false);
             s.front.gameObject().setActive(false);
             s.back.setEnabled(false);
         },
         "BackChild"},
    };
    for (const Case& c : cases) {
        // The changes are destructive, so each case gets its own stack.
        Stack s;
        c.change(s);
        EXPECT_EQ(s.topmostAt(Stack::kPoint), c.topmost) << c.what;
    }
}

}  // namespace
}  // namespace cardgame::testing
