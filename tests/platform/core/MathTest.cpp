/*
 * Pins down the conventions of the math helpers: angles in degrees, forward along +Z, and the
 * sense in which yaw, pitch and roll turn. Rotations are checked by what they do to an axis or by
 * the angle between them.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

namespace cardgame {
namespace {

void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, AxesFollowTheDocumentedConvention) {
    struct Case {
        Vec3 euler;
        Vec3 forward;
    };
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}},    // yaw right
        {{0, -90, 0}, {-1, 0, 0}},  // yaw left
        {{90, 0, 0}, {0, -1, 0}},   // pitch down
        {{0, 180, 0}, {0, 0, -1}},
    };
    for (const auto& c : cases) expectNear(math::fromEuler(c.euler) * math::kForward, c.forward);
    // Roll turns up toward -X.
    expectNear(math::fromEuler({0, 0, 90}) * math::kUp, {-1, 0, 0});
}

TEST(Math, EulerRoundTripsIntoZeroTo360) {
    // Each pitch lies within 90 degrees of level (350 counts as -10), so the same angles can be
    // expected back; a pitch beyond that has an equivalent triple within it.
    const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {0, 0, 0}, {80, 190, 300}};
    for (const Vec3& e : cases) {
        const Vec3 back = math::toEuler(math::fromEuler(e));
        expectNear(back, e, 1e-2f);
        // Same rotation either way.
        EXPECT_LT(math::angleBetween(math::fromEuler(back), math::fromEuler(e)), 0.01f);
    }
    const Vec3 negative = math::toEuler(math::fromEuler({0, -90, 0}));
    expectNear(negative, {0, 270, 0}, 1e-2f);
}

TEST(Math, StraightUpOrDownStillRoundTripsTheRotation) {
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so different angles give one
    // rotation; only the rotations are compared.
    const Quat q = math::fromEuler({90, 30, 40});
    EXPECT_LT(math::angleBetween(math::fromEuler(math::toEuler(q)), q), 0.05f);
}

TEST(Math, LookRotationPointsForwardAtTheTarget) {
    const Vec3 dir = glm::normalize(Vec3(1, 1, 1));
    expectNear(math::lookRotation(dir) * math::kForward, dir);
    // Straight down is parallel to the up axis, so up alone cannot settle the roll.
    expectNear(math::lookRotation({0, -1, 0}) * math::kForward, {0, -1, 0});
}

TEST(Math, RoundHalfEven) {
    EXPECT_EQ(math::roundHalfEven(0.5f), 0.0f);
    EXPECT_EQ(math::roundHalfEven(1.5f), 2.0f);
    // Rounding halves away from zero would give 3 here.
    EXPECT_EQ(math::roundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(math::roundHalfEven(-1.5f), -2.0f);
}

}  // namespace
}  // namespace cardgame
