#include "platform/render/ViewFrustum.h"

#include <glm/gtc/matrix_access.hpp>

namespace cardgame {

bool outsideView(const Mat4& viewProj, const Vec3& lo, const Vec3& hi) {
    const Vec4 row[4] = {glm::row(viewProj, 0), glm::row(viewProj, 1), glm::row(viewProj, 2),
                         glm::row(viewProj, 3)};
    // Each side is a plane of clip space (-w <= x, x <= w, ...); the box is outside it when even its
    // corner farthest inside is outside.
    for (int side = 0; side < 6; ++side) {
        const Vec4 plane = row[3] + (side % 2 ? -row[side / 2] : row[side / 2]);
        const Vec3 corner(plane.x > 0 ? hi.x : lo.x, plane.y > 0 ? hi.y : lo.y, plane.z > 0 ? hi.z : lo.z);
        if (glm::dot(Vec3(plane), corner) + plane.w < 0) return true;
    }
    return false;
}

}  // namespace cardgame
