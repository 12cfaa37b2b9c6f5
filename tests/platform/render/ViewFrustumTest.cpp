#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ViewFrustum.h"

namespace cardgame {
namespace {

struct BoxCase {
    const char* what;
    Vec3 lo, hi;
    bool outside;
};

// Seen from the origin along +X, 60 degrees high, 16:9, from 0.1 m to 100 m.
TEST(ViewFrustum, OnlyBoxesWhollyBeyondOneSideAreOutside) {
    const Mat4 view = glm::lookAtLH(Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0));
    const Mat4 viewProj = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f) * view;
    // At 5 m ahead the view reaches 2.89 m up and down and 5.13 m to each side.
    const BoxCase cases[] = {
        {"ahead", {4.9f, -0.1f, -0.1f}, {5.1f, 0.1f, 0.1f}, false},
        {"behind", {-5.1f, -0.1f, -0.1f}, {-4.9f, 0.1f, 0.1f}, true},
        {"on the left", {-0.1f, -0.1f, 4.9f}, {0.1f, 0.1f, 5.1f}, true},
        {"above the top edge", {4.9f, 3.5f, -0.1f}, {5.1f, 4, 0.1f}, true},
        {"just inside the top edge", {4.9f, 2.5f, -0.1f}, {5.1f, 4, 0.1f}, false},
        {"beyond the far plane", {150, -1, -1}, {151, 1, 1}, true},
        {"round the eye", {-1, -1, -1}, {1, 1, 1}, false},
        {"a floor under the eye, seen ahead", {-10, -2, -10}, {10, -1, 10}, false},
        {"a wall on the right, its end in view", {-3, -2, -5.5f}, {5, 2, -5}, false},
    };
    for (const BoxCase& c : cases) EXPECT_EQ(outsideView(viewProj, c.lo, c.hi), c.outside) << c.what;
}

}  // namespace
}  // namespace cardgame
