#include "store/SetOutline.h"

#include <gtest/gtest.h>

#include "platform/render/Outline.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// A box whose outline follows its switch, as the scene wires it, with every raise counted.
struct Lit {
    World world;
    GameObject& box = world.object("Box");
    Outline& outline = box.addComponent<Outline>();
    SetOutline& toggle = box.addComponent<SetOutline>();
    int enables = 0, disables = 0;
    Lit() {
        outline.setEnabled(false);
        toggle.EnableOutline.bind(outline, "Enable");
        toggle.DisableOutline.bind(outline, "Disable");
        toggle.EnableOutline.listen([this] { ++enables; });
        toggle.DisableOutline.listen([this] { ++disables; });
    }
};

TEST(SetOutline, EachChangeRaisesItsEventOnce) {
    Lit l;
    l.toggle.OutlineDisable();
    EXPECT_EQ(l.disables, 0);
    l.toggle.OutlineEnable();
    l.toggle.OutlineEnable();
    EXPECT_EQ(l.enables, 1);
    EXPECT_TRUE(l.toggle.Toogle);
    EXPECT_TRUE(l.outline.enabled());
    l.toggle.OutlineDisable();
    l.toggle.OutlineDisable();
    EXPECT_EQ(l.disables, 1);
    EXPECT_FALSE(l.outline.enabled());
}

TEST(SetOutline, DeactivatingALitObjectSwitchesItsHighlightOff) {
    Lit l;
    l.toggle.OutlineEnable();
    l.box.setActive(false);
    EXPECT_EQ(l.disables, 1);
    EXPECT_FALSE(l.toggle.Toogle);
    EXPECT_FALSE(l.outline.enabled());
    l.box.setActive(true);
    l.box.setActive(false);
    EXPECT_EQ(l.disables, 1);  // it was not lit the second time
}

}  // namespace
}  // namespace cardgame::testing
