#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Slider.h"

namespace cardgame::testing {
namespace {

// A 420-wide slider whose handle moves in a 400-wide area (10 in from each end), with a fill.
// Every event is written to a list.
struct SliderRig : UiFixture {
    static constexpr Vec2 kCentre{960, 540};
    GameObject& root = box("Slider", kCentre, {420, 40});
    Image& background = root.addComponent<Image>();
    Slider& slider = root.addComponent<Slider>();
    GameObject& fillArea = box("FillArea", {210, 20}, {400, 40}, &root);
    GameObject& fill = world.object("Fill", &fillArea);
    GameObject& handleArea = box("HandleArea", {210, 20}, {400, 40}, &root);
    GameObject& handle = world.object("Handle", &handleArea);
    std::vector<std::string> events;

    SliderRig() {
        fill.addComponent<RectTransform>().sizeDelta = Vec2(0);
        fill.addComponent<Image>();
        auto& h = handle.addComponent<RectTransform>();
        h.sizeDelta = {20, 0};
        handle.addComponent<Image>();
        slider.fillRect = fill.getComponent<RectTransform>();
        slider.handleRect = Ref<RectTransform>(h);
        slider.setMaxValue(100);
        slider.onValueChanged.listen(
            [this](float v) { events.push_back("changed " + std::to_string(int(v * 10))); });
        slider.onPress.listen([this] { events.push_back("press"); });
        slider.onRelease.listen([this] { events.push_back("release"); });
    }

    // A point along the handle's area: 0 its left end, 1 its right end.
    static Vec2 along(float fraction) { return screen({kCentre.x - 200 + 400 * fraction, kCentre.y}); }
};

TEST(Slider, ValueStaysWithinTheBoundsAndNotifiesOnlyWhenItChanges) {
    struct Case {
        float set;
        bool whole;
        float value;
    };
    // Whole numbers round half to even.
    const Case cases[] = {{12, false, 10}, {-3, false, 0},  {4.5f, false, 4.5f}, {4.5f, true, 4},
                          {5.5f, true, 6}, {2.7f, true, 3}, {10.4f, true, 10}};
    for (const Case& c : cases) {
        World world;
        auto& s = world.object("S").addComponent<Slider>();
        s.setMaxValue(10);
        s.setValueWithoutNotify(5);
        s.setWholeNumbers(c.whole);
        std::vector<float> seen;
        s.onValueChanged.listen([&](float v) { seen.push_back(v); });
        s.setValue(c.set);
        EXPECT_FLOAT_EQ(s.value(), c.value) << c.set;
        ASSERT_EQ(seen.size(), 1u) << c.set;
        EXPECT_FLOAT_EQ(seen[0], c.value);
        s.setValue(c.set);  // the same value again
        EXPECT_EQ(seen.size(), 1u) << c.set;
    }
}

TEST(Slider, SetWithoutNotifyClampsSilentlyAndBoundsPullTheValueBack) {
    World world;
    auto& s = world.object("S").addComponent<Slider>();
    std::vector<float> seen;
    s.onValueChanged.listen([&](float v) { seen.push_back(v); });
    s.setMaxValue(20);
    s.setValueWithoutNotify(25);
    EXPECT_FLOAT_EQ(s.value(), 20);
    EXPECT_TRUE(seen.empty());

    // New bounds that leave the value outside pull it in, and that is a change.
    s.setMaxValue(15);
    s.setMinValue(5);
    EXPECT_FLOAT_EQ(s.value(), 15);
    s.setMinValue(16);  // crossed bounds: the minimum wins
    EXPECT_FLOAT_EQ(s.value(), 16);
    EXPECT_EQ(seen, (std::vector<float>{15, 16}));

    s.setMinValue(0);  // uncrossed again, the maximum holds it
    EXPECT_EQ(seen, (std::vector<float>{15, 16, 15}));

    // Scripts see the value and reach the silent setter by name.
    s.typeInfo().operation("SetValueWithoutNotify")->call(s, 7.0f);
    EXPECT_EQ(toText(s.typeInfo().field("value")->get(s)), "7");
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Slider, DraggingRaisesPressThenFollowsThePointerThenRaisesRelease) {
    SliderRig r;
    r.ui().pointerDown(SliderRig::along(0.25f));
    EXPECT_FLOAT_EQ(r.slider.value(), 25);
    r.ui().pointerMove(SliderRig::along(0.6f));
    r.ui().pointerMove(SliderRig::along(1.5f));  // past the end
    r.ui().pointerUp(SliderRig::along(1.5f));
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"press", "changed 250", "changed 600", "changed 1000", "release"}));

    // The fill and the handle follow the value; the handle grabbed off its centre does not jump.
    EXPECT_FLOAT_EQ(r.fill.getComponent<RectTransform>()->anchorMax.x, 1);
    r.slider.setValueWithoutNotify(50);
    EXPECT_FLOAT_EQ(r.fill.getComponent<RectTransform>()->anchorMax.x, 0.5f);
    EXPECT_NEAR(r.handle.getComponent<RectTransform>()->screenRect().center().x, SliderRig::along(0.5f).x,
                1e-3f);
    r.events.clear();
    r.ui().pointerDown(SliderRig::along(0.5f) + Vec2(6, 0));
    EXPECT_FLOAT_EQ(r.slider.value(), 50);
    r.ui().pointerMove(SliderRig::along(0.75f) + Vec2(6, 0));
    r.ui().pointerUp(SliderRig::along(0.75f));
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", "changed 750", "release"}));

    // A slider that cannot be used neither moves nor raises press and release.
    r.events.clear();
    r.slider.interactable = false;
    r.ui().pointerDown(SliderRig::along(0.1f));
    r.ui().pointerUp(SliderRig::along(0.1f));
    EXPECT_FALSE(r.slider.dragTo(10));
    EXPECT_TRUE(r.events.empty());
    EXPECT_FLOAT_EQ(r.slider.value(), 75);

    // A script's drag plays the same events as the pointer's.
    r.slider.interactable = true;
    EXPECT_TRUE(r.slider.dragTo(20));
    EXPECT_EQ(r.events, (std::vector<std::string>{"press", "changed 200", "release"}));
}

}  // namespace
}  // namespace cardgame::testing
