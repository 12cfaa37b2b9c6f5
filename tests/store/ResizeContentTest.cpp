#include "store/ResizeContent.h"

#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(ResizeContent, TheListFitsItsRowsAndGrowsDownFromItsTop) {
    World world;
    GameObject& content = world.object("Content");
    RectTransform& rect = content.addComponent<RectTransform>();
    rect.sizeDelta = {640, 0};
    rect.anchoredPosition = {30, 0};
    for (int i = 0; i < 5; ++i) world.object("Row", &content);
    ResizeContent& fit = world.object("List").addComponent<ResizeContent>();
    fit.content = content;
    fit.spacing = 100;
    world.frames(1);
    EXPECT_EQ(fit.childs, 5);
    EXPECT_NEAR(rect.sizeDelta.y, 500.2063f, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition.y, -250.10315f, 1e-3f);
    EXPECT_EQ(rect.sizeDelta.x, 640);
    EXPECT_EQ(rect.anchoredPosition.x, 30);

    world->destroyNow(content.transform().child(0));
    world.frames(1);
    EXPECT_EQ(fit.childs, 4);
    EXPECT_NEAR(rect.sizeDelta.y, 400.16504f, 1e-3f);
}

}  // namespace
}  // namespace cardgame::testing
