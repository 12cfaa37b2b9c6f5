#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace cardgame::testing {
namespace {

// A 400 × 300 list in the middle of the screen (screen y 390 to 690) with ten 60-tall button rows.
// The content is fitted the way the game's lists fit theirs: anchored to the viewport's top edge,
// height n × 60 and anchored y −height/2. Clicks are written to a list; the player's part is played
// through Input, frame by frame.
struct ListRig : UiFixture {
    static constexpr float kRow = 60, kTop = 390, kBottom = 690;
    GameObject& viewport = box("List", {960, 540}, {400, 300});
    Image& background = viewport.addComponent<Image>();
    ScrollView& view = viewport.addComponent<ScrollView>();
    GameObject& contentObject = world.object("Content", &viewport);
    RectTransform& content = contentObject.addComponent<RectTransform>();
    std::vector<Ref<GameObject>> rows;
    std::vector<std::string> clicks;
    Input& input = world->service<Input>();

    ListRig() {
        content.anchorMin = {0, 1};
        content.anchorMax = {1, 1};
        content.sizeDelta = Vec2(0);
        view.content = Ref<RectTransform>(content);
        addRows(10);
    }

    void addRows(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "Row" + std::to_string(rows.size());
            GameObject& row = world.object(name, &contentObject);
            auto& r = row.addComponent<RectTransform>();
            r.anchorMin = {0, 1};
            r.anchorMax = {1, 1};
            r.pivot = {0.5f, 1};
            r.anchoredPosition = {0, -kRow * static_cast<float>(rows.size())};
            r.sizeDelta = {0, kRow};
            row.addComponent<Image>();
            row.addComponent<Button>().onClick.listen([this, name] { clicks.push_back(name); });
            rows.emplace_back(&row);
        }
        fit();
    }
    // What the game's list fitter does whenever the row count changes.
    void fit() {
        const float h = kRow * static_cast<float>(rows.size());
        content.sizeDelta.y = h;
        content.anchoredPosition.y = -h / 2;
    }

    Vec2 centreOf(int row) { return rows[row]->getComponent<RectTransform>()->screenRect().center(); }
    float topOf(int row) { return rows[row]->getComponent<RectTransform>()->screenRect().min.y; }
    std::string hitAt(Vec2 p) {
        const auto hit = ui().raycast(p);
        return hit ? hit->gameObject().name() : "(none)";
    }

    // Plays what was queued, and one more frame for the router to see its last step.
    void play() {
        for (int i = 0; i < 600 && !input.idle(); ++i) world.frames(1);
        world.frames(1);
    }
    void drag(Vec2 from, Vec2 by) {
        input.press(from);
        input.moveTo(from + by, 0.2);
        input.release();
        play();
    }
    void tap(Vec2 at) {
        input.tap(at);
        play();
    }
    void wheel(Vec2 at, float notches) {
        input.moveTo(at);
        input.turnWheel({0, notches});
        play();
    }
    float offset() const { return view.scrollOffset().y; }
};

TEST(ScrollView, DragMovesTheContentWithThePointerAndStopsAtBothEnds) {
    ListRig r;
    EXPECT_EQ(r.view.maxScrollOffset(), Vec2(0, 300));
    EXPECT_FLOAT_EQ(r.offset(), 0);

    // Pulling the list up 100 pixels shows rows further down; the content's position is the offset.
    r.drag(r.centreOf(2), {0, -100});
    EXPECT_FLOAT_EQ(r.offset(), 100);
    EXPECT_FLOAT_EQ(r.content.anchoredPosition.y, -300 + 100);
    EXPECT_FLOAT_EQ(r.view.normalizedPosition().y, 1.0f / 3);
    EXPECT_FLOAT_EQ(r.topOf(0), ListRig::kTop - 100);

    // Far past either end, it stops there: the last row's bottom on the viewport's bottom, then the
    // first row's top on its top.
    r.drag(r.centreOf(3), {0, -1000});
    EXPECT_FLOAT_EQ(r.offset(), 300);
    EXPECT_FLOAT_EQ(r.view.normalizedPosition().y, 1);
    EXPECT_FLOAT_EQ(r.topOf(9) + ListRig::kRow, ListRig::kBottom);
    r.drag(r.centreOf(8), {0, 1000});
    EXPECT_FLOAT_EQ(r.offset(), 0);
    EXPECT_FLOAT_EQ(r.topOf(0), ListRig::kTop);

    // Every drag started on a row's button, and none of them clicked it.
    EXPECT_TRUE(r.clicks.empty());
    EXPECT_FALSE(r.view.dragging());
}

TEST(ScrollView, WheelOverTheViewportScrollsByItsStepAndStopsAtTheEnds) {
    ListRig r;
    const Vec2 over = r.centreOf(1);
    r.wheel(over, -1);  // towards the player: further down the list
    EXPECT_FLOAT_EQ(r.offset(), r.view.wheelStep);
    r.input.turnWheel({0, -1.5f});  // turns in one frame add up
    r.input.turnWheel({0, -1});
    r.play();
    EXPECT_FLOAT_EQ(r.offset(), 3.5f * r.view.wheelStep);
    r.wheel(over, -10);
    EXPECT_FLOAT_EQ(r.offset(), 300);
    r.wheel(over, 2);
    EXPECT_FLOAT_EQ(r.offset(), 300 - 2 * r.view.wheelStep);

    // Beside the list the wheel turns nothing.
    r.wheel(UiFixture::screen({200, 200}), 10);
    EXPECT_FLOAT_EQ(r.offset(), 300 - 2 * r.view.wheelStep);
}

TEST(ScrollView, RowsOutOfViewAreNeitherHitNorDrawnAndRowsInViewAre) {
    ListRig r;
    // Rows 0 to 4 fill the viewport; row 7 lies below it, where nothing else is.
    const Vec2 row7 = r.centreOf(7);
    EXPECT_EQ(r.hitAt(r.centreOf(4)), "Row4");
    EXPECT_EQ(r.hitAt(row7), "(none)");
    EXPECT_FALSE(r.rows[7]->getComponent<RectTransform>()->isVisibleAt(row7));
    EXPECT_TRUE(r.rows[4]->getComponent<RectTransform>()->isVisibleAt(r.centreOf(4)));
    r.tap(row7);
    EXPECT_TRUE(r.clicks.empty());
    // Only the background and the rows in view are painted; row 5 only touches the bottom edge.
    std::vector<std::string> painted;
    for (const WidgetDraw& d : r.ui().drawOrder())
        if (d.visible()) painted.push_back(d.widget->gameObject().name());
    EXPECT_EQ(painted, (std::vector<std::string>{"List", "Row0", "Row1", "Row2", "Row3", "Row4"}));

    // A script scrolls by the registered operation and reads the position back.
    const TypeInfo& type = r.view.typeInfo();
    type.operation("SetVerticalPosition")->call(r.view, 1.0f);
    EXPECT_EQ(toText(type.field("normalizedPosition")->get(r.view)), "(0, 1, 0)");
    EXPECT_EQ(toText(type.field("scrollOffset")->get(r.view)), "(0, 300, 0)");
    EXPECT_EQ(toText(type.field("content")->get(r.view)), "Canvas/List/Content");

    // Scrolled to the end, row 7 takes a tap and row 0, now above the viewport, does not.
    r.tap(r.centreOf(7));
    EXPECT_EQ(r.clicks, (std::vector<std::string>{"Row7"}));
    EXPECT_EQ(r.hitAt(r.centreOf(0)), "(none)");
    r.tap(r.centreOf(0));
    EXPECT_EQ(r.clicks, (std::vector<std::string>{"Row7"}));
}

TEST(ScrollView, APressThatMovesPastTheThresholdScrollsAndOneThatDoesNotClicks) {
    struct Case {
        const char* what;
        float by;
        std::vector<std::string> clicks;
        float offset;
    };
    const float threshold = 10;  // the UI's drag threshold, as the game's input counts one
    const Case cases[] = {
        {"a tap", 0, {"Row2"}, 0},
        {"a press that wobbles within the threshold", -(threshold - 2), {"Row2"}, 0},
        {"a press that moves past it", -40, {}, 40},
    };
    for (const Case& c : cases) {
        ListRig r;
        ASSERT_EQ(r.ui().dragThreshold(), threshold);
        r.drag(r.centreOf(2), {0, c.by});
        EXPECT_EQ(r.clicks, c.clicks) << c.what;
        EXPECT_FLOAT_EQ(r.offset(), c.offset) << c.what;
        EXPECT_FALSE(r.rows[2]->getComponent<Button>()->pressed()) << c.what;
    }

    // A slider in a row keeps its own drags: the list stays where it is.
    ListRig r;
    auto& slider = r.rows[1]->addComponent<Slider>();
    r.rows[1]->getComponent<Button>()->setEnabled(false);
    r.drag(r.centreOf(1), {0, -40});
    EXPECT_FLOAT_EQ(r.offset(), 0);
    EXPECT_FALSE(slider.pressed());
}

TEST(ScrollView, ContentResizedFromOutsideKeepsItsTopRowInPlaceAndScrollsFurther) {
    ListRig r;
    r.view.setVerticalPosition(1);
    EXPECT_FLOAT_EQ(r.offset(), 300);

    // Five more rows, refitted from outside: the list shows its top again and goes 300 further.
    r.addRows(5);
    r.world.frames(1);
    EXPECT_FLOAT_EQ(r.topOf(0), ListRig::kTop);
    EXPECT_EQ(r.view.maxScrollOffset(), Vec2(0, 600));
    r.drag(r.centreOf(3), {0, -1000});
    EXPECT_FLOAT_EQ(r.offset(), 600);
    EXPECT_EQ(r.hitAt(r.centreOf(14)), "Row14");

    // Content that shrinks under a scrolled view is pulled back within the ends by the next frame,
    // and content shorter than the viewport sits at its top.
    r.content.sizeDelta.y = 120;
    r.world.frames(1);
    EXPECT_FLOAT_EQ(r.offset(), 0);
    EXPECT_FLOAT_EQ(r.view.normalizedPosition().y, 0);
    EXPECT_FLOAT_EQ(r.content.screenRect().min.y, ListRig::kTop);
    r.wheel(r.centreOf(0), -3);
    EXPECT_FLOAT_EQ(r.offset(), 0);
}

TEST(ScrollView, OnlyTheAxesThatAreOnMove) {
    // Rows twice as wide as the viewport, from its left edge.
    ListRig r;
    r.content.sizeDelta.x = 400;
    r.content.pivot.x = 0;
    r.view.horizontal = true;
    r.drag(r.centreOf(2), {-150, -50});
    EXPECT_EQ(r.view.scrollOffset(), Vec2(150, 50));
    r.drag(r.centreOf(2), {-1000, 0});
    EXPECT_EQ(r.view.scrollOffset(), Vec2(400, 50));
    EXPECT_EQ(r.view.normalizedPosition(), Vec2(1, 50.0f / 300));

    // With vertical scrolling off, the same drags and setters leave y alone.
    r.view.vertical = false;
    r.view.setNormalizedPosition({0, 1});
    r.drag(r.centreOf(3), {0, -100});
    EXPECT_EQ(r.view.scrollOffset(), Vec2(0, 50));
}

}  // namespace
}  // namespace cardgame::testing
