#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/RectMask.h"

namespace cardgame::testing {
namespace {

TEST(RectMask, MasksClipWhatIsBelowThemAndNestedMasksClipToTheirOverlap) {
    UiFixture f;
    // A masked panel over the top half of the screen, a masked box straddling its bottom edge, and
    // an image inside the box that sticks out to the right.
    GameObject& panel = f.box("Panel", {960, 810}, {1920, 540});
    RectMask& outer = panel.addComponent<RectMask>();
    GameObject& boxObject = f.box("Box", {200, 0}, {200, 200}, &panel);  // canvas y 440 to 640
    boxObject.addComponent<RectMask>();
    // Canvas x 200 to 400, y 490 to 590; the masks leave it x 200 to 300, y 540 to 590.
    Image& inner = f.image("Inner", {200, 100}, {200, 100}, &boxObject);
    struct Case {
        Vec2 canvasPoint;
        bool hit;
    };
    const Case cases[] = {
        {{250, 570}, true},   // inside both masks
        {{350, 570}, false},  // in the panel, outside the box
        {{250, 520}, false},  // in the box, below the panel
    };
    for (const Case& c : cases) {
        const Vec2 p = UiFixture::screen(c.canvasPoint);
        EXPECT_EQ(f.ui().raycast(p) == Ref<Widget>(inner), c.hit)
            << c.canvasPoint.x << ", " << c.canvasPoint.y;
        EXPECT_EQ(inner.getComponent<RectTransform>()->isVisibleAt(p), c.hit);
    }
    const auto clip = clipRectOf(inner.gameObject(), {1920, 1080});
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->min, UiFixture::screen({100, 640}));
    EXPECT_EQ(clip->max, UiFixture::screen({300, 540}));

    // A disabled mask clips nothing.
    outer.setEnabled(false);
    boxObject.getComponent<RectMask>()->setEnabled(false);
    EXPECT_EQ(f.ui().raycast(UiFixture::screen({350, 520})), Ref<Widget>(inner));
    EXPECT_FALSE(clipRectOf(inner.gameObject(), {1920, 1080}));
}

}  // namespace
}  // namespace cardgame::testing
