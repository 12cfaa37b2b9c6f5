#include "platform/nav/NavMeshBuilder.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavTileCache.h"

namespace cardgame {

namespace {

// Polygon references are 32 bits; Detour keeps at least 10 of them for its salt.
constexpr int kTileAndPolyBits = 22;

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
struct MeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
using LayerSet = std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter>;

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
    Vec3 corner[8];
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        corner[i] = box.center + box.rotation * (sign * box.halfExtents);
    }
    // Faces as corner indices (bit 0: x, bit 1: y, bit 2: z); winding is fixed to face outwards below.
    // Nothing stands on the underside (bit 1 clear on all four), so it is left out.
    static constexpr int kFaces[5][4] = {
        {0, 2, 6, 4}, {1, 3, 7, 5}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) {
        const Vec3 faceCenter = (corner[f[0]] + corner[f[1]] + corner[f[2]] + corner[f[3]]) * 0.25f;
        const Vec3 normal = glm::cross(corner[f[1]] - corner[f[0]], corner[f[2]] - corner[f[0]]);
        if (glm::dot(normal, faceCenter - box.center) >= 0) {
            addTriangle(corner[f[0]], corner[f[1]], corner[f[2]]);
            addTriangle(corner[f[0]], corner[f[2]], corner[f[3]]);
        } else {
            addTriangle(corner[f[0]], corner[f[2]], corner[f[1]]);
            addTriangle(corner[f[0]], corner[f[3]], corner[f[2]]);
        }
    }
}

void NavMeshBuilder::addObstacleBox(const NavBox& box) {
    obstacles_.push_back(box);
}

void NavMeshBuilder::addWalkableQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    // Recast reads a surface as walkable from its winding; make both halves face up.
    if (walkableTris_ == 0) levelY_ = std::max({a.y, b.y, c.y, d.y});
    auto up = [](const Vec3& p, const Vec3& q, const Vec3& r) { return glm::cross(q - p, r - p).y >= 0; };
    if (up(a, b, c)) {
        addTriangle(a, b, c);
        addTriangle(a, c, d);
    } else {
        addTriangle(a, c, b);
        addTriangle(a, d, c);
    }
}

void NavMeshBuilder::addTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const int base = static_cast<int>(verts_.size() / 3);
    for (const Vec3* v : {&a, &b, &c}) verts_.insert(verts_.end(), {v->x, v->y, v->z});
    tris_.insert(tris_.end(), {base, base + 1, base + 2});
    ++walkableTris_;
}

std::unique_ptr<NavMesh> NavMeshBuilder::build() const {
    if (walkableTris_ == 0) return nullptr;
    const NavBuildSettings& s = settings_;
    const int vertCount = static_cast<int>(verts_.size() / 3);
    const int triCount = static_cast<int>(tris_.size() / 3);

    // The field covers the floor and the headroom above it.
    float bmin[3], bmax[3];
    rcCalcBounds(verts_.data(), vertCount, bmin, bmax);
    bmax[1] += s.agentHeight + s.maxClimb;
    // Recast rounds a surface up to the next cell boundary. With the first floor's top half a cell
    // above a boundary, and each layer's origin put so that this floor's cell reads back as its
    // height, heights come out rounded to the nearest cell instead, and that floor exactly where it is.
    const int cells = static_cast<int>(std::ceil((levelY_ - bmin[1]) / s.cellHeight)) + 1;
    bmin[1] = levelY_ - (static_cast<float>(cells) + 0.5f) * s.cellHeight;
    const int levelCell = cells + 1;
    const float lower = 0.5f * s.cellHeight;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlopeDegrees;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.tileSize = s.tileCells;
    // Wide enough that erosion at a tile's edge sees the floor of the tile beside it.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + 2 * cfg.borderSize;
    cfg.height = cfg.width;
    if (cfg.tileSize < 8 || cfg.width > 255)
        throw NavBuildError("navigation mesh build failed: tiles of " + std::to_string(s.tileCells) +
                            " cells (8 to " + std::to_string(255 - 2 * cfg.borderSize) +
                            " with this radius)");
    int gridWidth = 0, gridHeight = 0;
    rcCalcGridSize(bmin, bmax, cfg.cs, &gridWidth, &gridHeight);
    const int tilesX = (gridWidth + cfg.tileSize - 1) / cfg.tileSize;
    const int tilesZ = (gridHeight + cfg.tileSize - 1) / cfg.tileSize;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;

    rcContext ctx(false);
    std::vector<unsigned char> areas(triCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts_.data(), vertCount, tris_.data(), triCount,
                            areas.data());

    // Each tile's floor, eroded by the agent's radius, as layers of one height each.
    struct TileLayers {
        int tx, tz;
        LayerSet layers;
    };
    std::vector<TileLayers> tiles;
    int layerCount = 0;
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx) {
            rcConfig tc = cfg;
            rcVcopy(tc.bmin, bmin);
            rcVcopy(tc.bmax, bmax);
            tc.bmin[0] = bmin[0] + static_cast<float>(tx) * tileWorld - border;
            tc.bmin[2] = bmin[2] + static_cast<float>(tz) * tileWorld - border;
            tc.bmax[0] = bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
            tc.bmax[2] = bmin[2] + static_cast<float>(tz + 1) * tileWorld + border;

            std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
            require(solid && rcCreateHeightfield(&ctx, *solid, tc.width, tc.height, tc.bmin, tc.bmax, tc.cs,
                                                 tc.ch),
                    "heightfield");
            require(rcRasterizeTriangles(&ctx, verts_.data(), vertCount, tris_.data(), areas.data(), triCount,
                                         *solid, tc.walkableClimb),
                    "rasterize");
            rcFilterLowHangingWalkableObstacles(&ctx, tc.walkableClimb, *solid);
            rcFilterLedgeSpans(&ctx, tc.walkableHeight, tc.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&ctx, tc.walkableHeight, *solid);

            std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
            require(chf && rcBuildCompactHeightfield(&ctx, tc.walkableHeight, tc.walkableClimb, *solid, *chf),
                    "compact heightfield");
            solid.reset();
            require(rcErodeWalkableArea(&ctx, tc.walkableRadius, *chf), "erode");
            LayerSet layers(rcAllocHeightfieldLayerSet());
            require(layers && rcBuildHeightfieldLayers(&ctx, *chf, tc.borderSize, tc.walkableHeight, *layers),
                    "layers");
            if (layers->nlayers == 0) continue;
            layerCount += layers->nlayers;
            tiles.push_back({tx, tz, std::move(layers)});
        }
    if (layerCount == 0) return nullptr;

    dtNavMeshParams params{};
    rcVcopy(params.orig, bmin);
    params.orig[1] -= lower;
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    const int tileBits = static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(layerCount))));
    const int polyBits = std::min(kTileAndPolyBits - tileBits, 16);
    if (polyBits < 8) throw NavBuildError("navigation mesh build failed: too many tiles for one mesh");
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    require(mesh && dtStatusSucceed(mesh->init(&params)), "mesh init");

    const Vec3 origin(bmin[0], bmin[1] - lower, bmin[2]);
    const Vec3 far(bmax[0], bmax[1], bmax[2]);
    auto cache = std::make_unique<NavTileCache>(*mesh, s, origin, far, layerCount);
    for (TileLayers& t : tiles)
        for (int i = 0; i < t.layers->nlayers; ++i) {
            rcHeightfieldLayer& layer = t.layers->layers[i];
            const float base = levelY_ - static_cast<float>(levelCell - layer.hmin) * s.cellHeight;
            layer.bmax[1] += base - layer.bmin[1];
            layer.bmin[1] = base;
            require(cache->addLayer(t.tx, t.tz, i, layer), "tile layer");
        }
    tiles.clear();
    // The obstacles' tiles are built with them in; the rest plain.
    for (const NavBox& box : obstacles_) cache->add(box);
    cache->complete();
    cache->buildMissingTiles();

    auto out = std::unique_ptr<NavMesh>(new NavMesh(mesh.release(), std::move(cache), s, origin, far));
    if (out->polygonCount() == 0) return nullptr;
    return out;
}

}  // namespace cardgame
