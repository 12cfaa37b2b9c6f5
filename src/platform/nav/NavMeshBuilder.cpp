#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/nav/NavMesh.h"

namespace cardgame {

namespace {

// Every walkable polygon carries this flag, so the default query filter accepts it.
constexpr unsigned short kWalkFlag = 1;

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// The box's corners seen from above, as a convex outline, at the height of its lowest corner.
std::vector<float> footprint(const NavBox& box, float& low, float& high) {
    std::vector<Vec2> pts;
    low = 1e30f;
    high = -1e30f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        const Vec3 c = box.center + box.rotation * (sign * box.halfExtents);
        pts.emplace_back(c.x, c.z);
        low = std::min(low, c.y);
        high = std::max(high, c.y);
    }
    std::sort(pts.begin(), pts.end(),
              [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](const Vec2& o, const Vec2& a, const Vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k - 1);
    std::vector<float> out;
    for (const Vec2& h : hull) out.insert(out.end(), {h.x, low, h.y});
    return out;
}

void require(bool ok, const char* step) {
    if (!ok) throw NavBuildError(std::string("navigation mesh build failed: ") + step);
}

}  // namespace

void NavMeshBuilder::addWalkableBox(const NavBox& box) {
    if (walkableTris_ == 0) {
        levelY_ = -1e30f;
        for (int i = 0; i < 8; ++i) {
            const Vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
            levelY_ = std::max(levelY_, (box.center + box.rotation * (sign * box.halfExtents)).y);
        }
    }
    addBox(box, true);
}

void NavMeshBuilder::addObstacleBox(const NavBox& box) {
    addBox(box, false);
    obstacles_.push_back(box);
}

void NavMeshBuilder::addWalkableQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    // Recast reads a surface as walkable from its winding; make both halves face up.
    if (walkableTris_ == 0) levelY_ = std::max({a.y, b.y, c.y, d.y});
    auto up = [](const Vec3& p, const Vec3& q, const Vec3& r) { return glm::cross(q - p, r - p).y >= 0; };
    if (up(a, b, c)) {
        addTriangle(a, b, c, true);
        addTriangle(a, c, d, true);
    } else {
        addTriangle(a, c, b, true);
        addTriangle(a, d, c, true);
    }
}

void NavMeshBuilder::addBox(const NavBox& box, bool walkable) {
    Vec3 corner[8];
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        corner[i] = box.center + box.rotation * (sign * box.halfExtents);
    }
    // Faces as corner indices (bit 0: x, bit 1: y, bit 2: z), the third one the underside; winding is
    // fixed to face outwards below.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) {
        // Nothing stands on a floor's underside; leaving it out saves a third of the voxel work.
        if (walkable && &f == &kFaces[2]) continue;
        const Vec3 faceCenter = (corner[f[0]] + corner[f[1]] + corner[f[2]] + corner[f[3]]) * 0.25f;
        const Vec3 normal = glm::cross(corner[f[1]] - corner[f[0]], corner[f[2]] - corner[f[0]]);
        if (glm::dot(normal, faceCenter - box.center) >= 0) {
            addTriangle(corner[f[0]], corner[f[1]], corner[f[2]], walkable);
            addTriangle(corner[f[0]], corner[f[2]], corner[f[3]], walkable);
        } else {
            addTriangle(corner[f[0]], corner[f[2]], corner[f[1]], walkable);
            addTriangle(corner[f[0]], corner[f[3]], corner[f[2]], walkable);
        }
    }
}

void NavMeshBuilder::addTriangle(const Vec3& a, const Vec3& b, const Vec3& c, bool walkable) {
    const int base = static_cast<int>(verts_.size() / 3);
    for (const Vec3* v : {&a, &b, &c}) verts_.insert(verts_.end(), {v->x, v->y, v->z});
    tris_.insert(tris_.end(), {base, base + 1, base + 2});
    walkable_.push_back(walkable);
    if (walkable) ++walkableTris_;
}

std::unique_ptr<NavMesh> NavMeshBuilder::build() const {
    if (walkableTris_ == 0) return nullptr;
    const NavBuildSettings& s = settings_;
    const int vertCount = static_cast<int>(verts_.size() / 3);
    const int triCount = static_cast<int>(tris_.size() / 3);

    // The field covers the walkable geometry and the headroom above it; obstacles beyond it are clipped.
    float bmin[3], bmax[3];
    {
        std::vector<float> floor;
        for (int t = 0; t < triCount; ++t)
            if (walkable_[t])
                for (int k = 0; k < 3; ++k)
                    floor.insert(floor.end(), &verts_[tris_[t * 3 + k] * 3],
                                 &verts_[tris_[t * 3 + k] * 3] + 3);
        rcCalcBounds(floor.data(), static_cast<int>(floor.size() / 3), bmin, bmax);
        bmax[1] += s.agentHeight + s.maxClimb;
        // Recast rounds a surface up to the next cell boundary. With the first floor's top half a cell
        // above a boundary, and everything lowered by that half cell afterwards, heights come out
        // rounded to the nearest cell instead, and that floor exactly where it is.
        const float cells = std::ceil((levelY_ - bmin[1]) / s.cellHeight) + 1;
        bmin[1] = levelY_ - (cells + 0.5f) * s.cellHeight;
    }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlopeDegrees;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch * 1;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);

    // Floors are walkable where they are flat enough; obstacles never, not even on top.
    std::vector<unsigned char> areas(triCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts_.data(), vertCount, tris_.data(), triCount,
                            areas.data());
    for (int t = 0; t < triCount; ++t)
        if (!walkable_[t]) areas[t] = RC_NULL_AREA;

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    require(
        solid && rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
        "heightfield");
    require(rcRasterizeTriangles(&ctx, verts_.data(), vertCount, tris_.data(), areas.data(), triCount, *solid,
                                 cfg.walkableClimb),
            "rasterize");
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    require(chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf),
            "compact heightfield");
    solid.reset();
    // Triangles only give a box its surfaces, so the floor inside a shelf would read as a room with a
    // 2 m ceiling. Mark the whole volume, floor included (up to a step below it), before eroding so
    // the agent's radius is kept from it too.
    for (const NavBox& box : obstacles_) {
        float low, high;
        const std::vector<float> outline = footprint(box, low, high);
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(outline.size() / 3), low - s.maxClimb,
                             high, RC_NULL_AREA, *chf);
    }
    require(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "erode");
    require(rcBuildDistanceField(&ctx, *chf), "distance field");
    require(rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea), "regions");

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    require(contours && rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours),
            "contours");
    if (contours->nconts == 0) return nullptr;

    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> poly(rcAllocPolyMesh());
    require(poly && rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly), "polygons");
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    require(detail && rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                            *detail),
            "detail mesh");
    if (poly->npolys == 0) return nullptr;
    // Lower by the half cell (above); the detail mesh also comes out one whole cell higher than the
    // polygons it refines.
    const float lower = 0.5f * cfg.ch;
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= cfg.ch + lower;
    if (poly->nverts >= 0xffff)
        throw NavBuildError("navigation mesh build failed: too many vertices for one mesh");

    for (int i = 0; i < poly->npolys; ++i)
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.bmin[1] -= lower;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    require(dtCreateNavMeshData(&params, &data, &dataSize), "mesh data");
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        // A tile that was never added is not the mesh's to free.
        dtFree(data);
        dtFreeNavMesh(mesh);
        throw NavBuildError("navigation mesh build failed: mesh init");
    }
    return std::unique_ptr<NavMesh>(new NavMesh(mesh, s, Vec3(params.bmin[0], params.bmin[1], params.bmin[2]),
                                                Vec3(poly->bmax[0], poly->bmax[1], poly->bmax[2])));
}

}  // namespace cardgame
