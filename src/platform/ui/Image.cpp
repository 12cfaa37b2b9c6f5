#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldValues.h"

namespace cardgame {

namespace {

// Where a ray from the rectangle's centre at `degrees` (anticlockwise from +u) meets its edge.
Vec2 edgePoint(float degrees) {
    const float a = glm::radians(degrees);
    const Vec2 d(std::cos(a), std::sin(a));
    return Vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

float positiveMod(float v, float m) {
    const float r = std::fmod(v, m);
    return r < 0 ? r + m : r;
}

void addTriangle(std::vector<UiVertex>& out, const ScreenQuad& quad, Vec2 a, Vec2 b, Vec2 c) {
    for (const Vec2& uv : {a, b, c}) out.push_back({quad.at(uv), uv});
}

}  // namespace

void Image::describe(TypeBuilder<Image>& t) {
    t.template base<Widget>();
    t.name("Image");
    t.field("sprite", &Image::sprite);
    t.field("fillAmount", &Image::fillAmount_);
    t.field("fillMethod", &Image::fillMethod);
    t.field("fillOrigin", &Image::fillOrigin);
    t.field("fillClockwise", &Image::fillClockwise);
    t.operation("SetFillAmount", &Image::setFillAmount);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

std::vector<UiVertex> Image::fillTriangles(const ScreenQuad& quad) const {
    std::vector<UiVertex> out;
    const float f = fillAmount_;
    if (f <= 0) return out;

    if (fillMethod != FillMethod::Radial) {
        Vec2 lo(0), hi(1);
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        if (fillOrigin == 1)
            lo[axis] = 1 - f;
        else
            hi[axis] = f;
        addTriangle(out, quad, lo, {lo.x, hi.y}, hi);
        addTriangle(out, quad, lo, hi, {hi.x, lo.y});
        return out;
    }

    // Radial: a fan about the centre, with a point at every corner the sweep passes, so each
    // triangle's outer side runs along one edge.
    static constexpr float kOriginDegrees[] = {-90, 0, 90, 180};
    const float start = kOriginDegrees[std::clamp(fillOrigin, 0, 3)];
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float sweep = f * 360.0f;
    std::vector<float> stops{0};
    // Corners lie at 45 + 90k degrees; the first one ahead of the start in the sweep's direction.
    float corner = positiveMod(direction * (45.0f - start), 90.0f);
    if (corner == 0) corner = 90;
    for (; corner < sweep; corner += 90) stops.push_back(corner);
    stops.push_back(sweep);
    const Vec2 centre(0.5f);
    for (size_t i = 0; i + 1 < stops.size(); ++i)
        addTriangle(out, quad, centre, edgePoint(start + direction * stops[i]),
                    edgePoint(start + direction * stops[i + 1]));
    return out;
}

}  // namespace cardgame
