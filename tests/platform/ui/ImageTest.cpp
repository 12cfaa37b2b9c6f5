/*
 * Checks which part of an image is drawn for each fill method, origin, direction and amount. The
 * triangles the image produces are reduced to a total area and a centre of gravity in the widget's
 * own 0 to 1 coordinates, which are compared with values worked out by hand. Each vertex position
 * is then compared with the point its coordinates name on the screen quad. Finally, amounts
 * outside 0 to 1 are shown to be clamped.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace cardgame::testing {
namespace {

struct Covered {
    float area = 0;    // of the widget's rectangle, 0..1
    Vec2 centroid{0};  // in the rectangle, v up
};

Covered cover(const std::vector<UiVertex>& triangles) {
    Covered c;
    // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round for an empty
    // list.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i].uv, b = triangles[i + 1].uv, d = triangles[i + 2].uv;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant,
        // but overlapping triangles would be counted twice.
        const float area = std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
        c.area += area;
        c.centroid += area * (a + b + d) / 3.0f;
    }
    // With nothing drawn the centroid stays at (0, 0), as the case with amount 0 expects, instead
    // of dividing by zero.
    if (c.area > 0) c.centroid /= c.area;
    return c;
}

TEST(Image, FillShowsThePartOfTheRectangleItNames) {
    struct Case {
        FillMethod method;
        // Horizontal fills start at the left for 0 and the right for 1, vertical ones at the
        // bottom and the top. Radial fills count bottom, right, top, left from 0 to 3.
        int origin;
        bool clockwise;
        float amount;
        float area;
        // Tells apart fills of equal area: a quarter from the left is centred on u = 0.125, one
        // from the right on 0.875.
        Vec2 centroid;
    };
    // Radial sweeps of whole eighths cover exactly that share of a rectangle.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {0.125f, 0.5f}},
        {FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {0.875f, 0.5f}},
        {FillMethod::Vertical, 0, true, 0.5f, 0.5f, {0.5f, 0.25f}},
        {FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}},
        // From the bottom, clockwise on screen goes towards the left.
        {FillMethod::Radial, 0, true, 0.25f, 0.25f, {0.25f, 0.25f}},
        {FillMethod::Radial, 0, false, 0.25f, 0.25f, {0.75f, 0.25f}},
        {FillMethod::Radial, 2, true, 0.5f, 0.5f, {0.75f, 0.5f}},
        {FillMethod::Radial, 1, true, 0.125f, 0.125f, {5 / 6.0f, 1 / 3.0f}},
        {FillMethod::Radial, 3, true, 0.75f, 0.75f, {0.5f + 1 / 12.0f, 0.5f + 1 / 12.0f}},
        {FillMethod::Radial, 0, true, 1, 1, {0.5f, 0.5f}},
        {FillMethod::Horizontal, 0, true, 0, 0, {0, 0}},
    };
    UiFixture f;
    // Three times as wide as high, so an eighth of a radial fill has to end in the corner. A true
    // 45 degree sweep would meet the bottom edge 50 from the middle, not 150.
    Image& image = f.image("Bar", {500, 500}, {300, 100});
    const ScreenQuad quad = image.getComponent<RectTransform>()->screenQuad();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << int(c.method) << " origin " << c.origin
                                          << " amount " << c.amount << (c.clockwise ? " cw" : " ccw"));
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.setFillAmount(c.amount);
        const auto triangles = image.fillTriangles(quad);
        const Covered got = cover(triangles);
        EXPECT_NEAR(got.area, c.area, 1e-4f);
        EXPECT_NEAR(got.centroid.x, c.centroid.x, 1e-4f);
        EXPECT_NEAR(got.centroid.y, c.centroid.y, 1e-4f);
        // Positions are the same points on the widget's quad.
        for (const UiVertex& v : triangles) {
            const Vec2 expected = quad.at(v.uv);
            EXPECT_NEAR(v.position.x, expected.x, 1e-3f);
            EXPECT_NEAR(v.position.y, expected.y, 1e-3f);
        }
    }
    image.setFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1);
    image.setFillAmount(-1);
    EXPECT_EQ(image.fillAmount(), 0);
}

}  // namespace
}  // namespace cardgame::testing
