/*
 * Fits an orthographic camera around the level's stacks. Frame projects each stack's foot and
 * hover point onto the camera's own axes, grows a box around them, derives the view size from that
 * box and then places the camera. Without a camera or any stacks it changes nothing.
 */
#include "puzzle/StageCamera.h"

#include <algorithm>
#include <limits>

#include "platform/scene/Camera.h"
#include "puzzle/Container.h"

namespace cardgame {

void StageCamera::describe(TypeBuilder<StageCamera>& t) {
    t.name("StageCamera");
    t.field("pitch", &StageCamera::pitch);
    t.field("distance", &StageCamera::distance);
    t.field("topMargin", &StageCamera::topMargin);
    t.field("bottomMargin", &StageCamera::bottomMargin);
    t.field("sideMargin", &StageCamera::sideMargin);
    t.operation("Frame", &StageCamera::Frame);
}

void StageCamera::Frame() {
    const Ref<Camera> camera = getComponent<Camera>();
    if (!camera) return;
    const std::vector<Ref<Container>> stacks = runtime().findObjectsOfType<Container>();
    if (stacks.empty()) return;

    const Quat rotation = math::fromEuler({pitch, 0, 0});
    const Vec3 right = rotation * math::kRight, up = rotation * math::kUp,
               forward = rotation * math::kForward;
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Inverted infinite bounds let the first point set both corners; the early return above
    // guarantees there is one.
    Vec2 low(inf), high(-inf);
    float depth = 0;
    int points = 0;
    // A stack's foot and its hover point, widened by a stack's half width.
    const auto include = [&](const Vec3& p, float pad) {
        const Vec2 onScreen(glm::dot(p, right), glm::dot(p, up));
        low = glm::min(low, onScreen - Vec2(pad));
        high = glm::max(high, onScreen + Vec2(pad));
        depth += glm::dot(p, forward);
        ++points;
    };
    for (const Ref<Container>& c : stacks) {
        include(c->transform().position(), 0.8f);
        if (c->PosHolder && c->PosHolder->transform().childCount() > 0)
            include(c->PosHolder->transform().child(0)->transform().position(), 0.8f);
    }
    const Vec2 size = high - low;
    const Vec2 centre = (high + low) * 0.5f;
    // The floor of 0.1 keeps the divisions below valid when margins add up to the whole screen or
    // more.
    const float usableHeight = std::max(0.1f, 1 - topMargin - bottomMargin);
    const float usableWidth = std::max(0.1f, 1 - 2 * sideMargin);
    // The size is half the view's height, so width is converted through the aspect. A box 10 wide
    // and 4 high at aspect 0.5 needs 2 / 0.64 = 3.1 for height but 5 / 0.9 / 0.5 = 11.1 for width,
    // and the larger wins.
    const float halfHeight = std::max(size.y / 2 / usableHeight, size.x / 2 / usableWidth / camera->aspect());
    camera->orthographic = true;
    camera->orthographicSize = halfHeight;
    // The stacks' centre sits in the middle of the free band, not of the screen.
    const Vec3 middle = right * centre.x + up * centre.y + forward * (depth / static_cast<float>(points));
    transform().setRotation(rotation);
    // With margins 0.22 and 0.14 the camera rises by 0.08 of the half height, which puts the
    // stacks 4% of the screen below its middle. Distance does not alter their size in an
    // orthographic view.
    transform().setPosition(middle + up * (halfHeight * (topMargin - bottomMargin)) - forward * distance);
}

}  // namespace cardgame
