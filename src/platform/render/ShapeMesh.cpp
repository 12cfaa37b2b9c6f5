#include "platform/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace cardgame {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class Builder {
  public:
    ShapeMesh mesh;
    int segments = ShapeMesh::kSegments;  // around round shapes

    // What uv.x and uv.y run over, for the vertices made next.
    Vec3 uSpan{0}, vSpan{0};

    uint32_t vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
        mesh.vertices.push_back({p, glm::normalize(n), uv, uSpan, vSpan});
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    }
    void triangle(uint32_t a, uint32_t b, uint32_t c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // A flat face: `centre` with half extents along `u` and `v`, facing `normal`.
    void face(const Vec3& centre, const Vec3& u, const Vec3& v, const Vec3& normal) {
        uSpan = glm::abs(2.0f * u);
        vSpan = glm::abs(2.0f * v);
        const uint32_t a = vertex(centre - u - v, normal, {0, 0});
        const uint32_t b = vertex(centre + u - v, normal, {1, 0});
        const uint32_t c = vertex(centre + u + v, normal, {1, 1});
        const uint32_t d = vertex(centre - u + v, normal, {0, 1});
        quad(a, b, c, d);
    }

    // A disc of `sides` corners at height y, facing up (+1) or down (-1).
    void cap(float y, float radius, int sides, float facing, float phase) {
        const Vec3 n(0, facing, 0);
        uSpan = {2 * radius, 0, 0};
        vSpan = {0, 0, 2 * radius};
        const uint32_t centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
        const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
        for (int i = 0; i <= sides; ++i) {
            const float a = phase + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
            vertex({radius * std::cos(a), y, radius * std::sin(a)}, n,
                   {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int i = 0; i < sides; ++i) triangle(centre, first + i, first + i + 1);
    }

    // Side walls of a prism or cylinder between y0 and y1; smooth normals for round ones.
    void wall(float y0, float y1, float radius, int sides, bool smooth, float phase) {
        // Half the way round counts once against X and once against Z, so a round wall's u runs
        // over its perimeter in metres when X and Z are scaled alike.
        const float perimeter =
            static_cast<float>(sides) * 2 * radius * std::sin(kPi / static_cast<float>(sides));
        uSpan = {perimeter / 2, 0, perimeter / 2};
        vSpan = {0, y1 - y0, 0};
        for (int i = 0; i < sides; ++i) {
            const float a0 = phase + 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
            const float a1 = phase + 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
            const Vec3 p0(radius * std::cos(a0), 0, radius * std::sin(a0));
            const Vec3 p1(radius * std::cos(a1), 0, radius * std::sin(a1));
            const Vec3 flat = glm::normalize((p0 + p1) * 0.5f);
            const Vec3 n0 = smooth ? glm::normalize(p0) : flat;
            const Vec3 n1 = smooth ? glm::normalize(p1) : flat;
            const float u0 = static_cast<float>(i) / static_cast<float>(sides);
            const float u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
            quad(vertex(p0 + Vec3(0, y0, 0), n0, {u0, 0}), vertex(p1 + Vec3(0, y0, 0), n1, {u1, 0}),
                 vertex(p1 + Vec3(0, y1, 0), n1, {u1, 1}), vertex(p0 + Vec3(0, y1, 0), n0, {u0, 1}));
        }
    }

    // A latitude-longitude band of a sphere of `radius` centred at height `centreY`, from latitude
    // `lat0` to `lat1` (radians, -pi/2 at the bottom pole).
    void sphereBand(float centreY, float radius, float lat0, float lat1, int rings, float v0, float v1) {
        uSpan = {kPi * radius, 0, kPi * radius};
        vSpan = {0, radius * (lat1 - lat0) / (v1 - v0), 0};
        const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
        for (int r = 0; r <= rings; ++r) {
            const float t = static_cast<float>(r) / static_cast<float>(rings);
            const float lat = lat0 + (lat1 - lat0) * t;
            for (int s = 0; s <= segments; ++s) {
                const float lon = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
                const Vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
                vertex(Vec3(0, centreY, 0) + radius * n, n,
                       {static_cast<float>(s) / static_cast<float>(segments), v0 + (v1 - v0) * t});
            }
        }
        const uint32_t stride = segments + 1;
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                const uint32_t a = first + r * stride + s;
                quad(a, a + 1, a + stride + 1, a + stride);
            }
    }

    // Puts every triangle's corners in the on-screen counter-clockwise order seen from outside, and
    // drops the slivers a pole leaves.
    void orient() {
        std::vector<uint32_t> kept;
        kept.reserve(mesh.indices.size());
        // Written as i + 2 < size so that an empty list ends the loop at once; size - 2 would wrap
        // around.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
            const auto& va = mesh.vertices[a];
            const Vec3 cross =
                glm::cross(mesh.vertices[b].position - va.position, mesh.vertices[c].position - va.position);
            // All vertices of a pole row practically coincide, so one triangle of each quad there
            // has almost no area. Its vertices stay in the mesh, and the indices of the others
            // remain valid.
            if (glm::length(cross) < 1e-9f) continue;
            const Vec3 n = va.normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
            // The kept order has its cross product against the normals. The plane's first triangle
            // gives (0, -1, 0) against a normal sum of (0, 3, 0), so it stays; a downward cap's
            // triangles are swapped.
            if (glm::dot(cross, n) > 0) std::swap(b, c);
            kept.insert(kept.end(), {a, b, c});
        }
        mesh.indices = std::move(kept);
    }
};

}  // namespace

ShapeMesh ShapeMesh::build(MeshShape shape, int segments) {
    Builder b;
    // Whole quarters keep the round shapes touching their box on every side.
    b.segments = std::max(4, segments / 4 * 4);
    const int rings = b.segments / 2;  // from pole to pole of a sphere
    switch (shape) {
        case MeshShape::Box:
            b.face({0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0.5f, 0}, {1, 0, 0});
            b.face({-0.5f, 0, 0}, {0, 0, -0.5f}, {0, 0.5f, 0}, {-1, 0, 0});
            b.face({0, 0.5f, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
            b.face({0, -0.5f, 0}, {0.5f, 0, 0}, {0, 0, -0.5f}, {0, -1, 0});
            b.face({0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 1});
            b.face({0, 0, -0.5f}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
            break;
        case MeshShape::Plane:
            b.face({0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
            break;
        case MeshShape::Cylinder:
            b.wall(-0.5f, 0.5f, 0.5f, b.segments, true, 0);
            b.cap(0.5f, 0.5f, b.segments, 1, 0);
            b.cap(-0.5f, 0.5f, b.segments, -1, 0);
            break;
        case MeshShape::HexPrism:
            // Flat sides face +X and -X; corners point along Z.
            b.wall(-0.5f, 0.5f, 0.5f, 6, false, kPi / 6);
            b.cap(0.5f, 0.5f, 6, 1, kPi / 6);
            b.cap(-0.5f, 0.5f, 6, -1, kPi / 6);
            break;
        case MeshShape::Sphere:
            b.sphereBand(0, 0.5f, -kPi / 2, kPi / 2, rings, 0, 1);
            break;
        case MeshShape::Capsule:
            b.sphereBand(-0.5f, 0.5f, -kPi / 2, 0, rings / 2, 0, 0.25f);
            b.wall(-0.5f, 0.5f, 0.5f, b.segments, true, 0);
            b.sphereBand(0.5f, 0.5f, 0, kPi / 2, rings / 2, 0.75f, 1);
            break;
    }
    b.orient();
    return std::move(b.mesh);
}

Vec2 tiledUv(const MeshVertex& vertex, const Vec3& scale, float tileSize) {
    const Vec3 size = glm::abs(scale);
    return vertex.uv * Vec2(glm::dot(size, vertex.uSpan), glm::dot(size, vertex.vSpan)) / tileSize;
}

// An empty mesh gives the largest float here and the lowest in boundsMax, so min exceeds max.
Vec3 ShapeMesh::boundsMin() const {
    Vec3 m(std::numeric_limits<float>::max());
    for (const auto& v : vertices) m = glm::min(m, v.position);
    return m;
}

Vec3 ShapeMesh::boundsMax() const {
    // lowest(), not min(), which is the smallest positive float and would be wrong for negative
    // coordinates.
    Vec3 m(std::numeric_limits<float>::lowest());
    for (const auto& v : vertices) m = glm::max(m, v.position);
    return m;
}

}  // namespace cardgame
