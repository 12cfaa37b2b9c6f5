#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/nav/NavMeshBuilder.h"

class dtNavMesh;
class dtTileCache;
struct rcHeightfieldLayer;

namespace cardgame {

// The boxes carved out of a tiled navigation mesh at run time (shelves that are placed, moved and
// taken away). Each tile's floor is kept as a layer; adding, moving or removing a box only queues the
// change, and update() rebuilds a bounded number of the tiles the changes touch, so the work is
// spread over frames and the rest of the mesh, and every path through it, stays as it was.
//
// A box is kept the agent's radius off, like the floor's edges, and blocks the floor from a head's
// height below it to its top: walkers neither pass through it nor under it. Changes made while
// tiles are still being rebuilt wait for those tiles; a box moved several times meanwhile goes
// straight to its last place.
class NavTileCache {
  public:
    using ObstacleId = int;  // 0 is no obstacle

    // Tiles of `tileCells` cells square over the mesh's bounds.
    NavTileCache(dtNavMesh& mesh, const NavBuildSettings& settings, const Vec3& boundsMin,
                 const Vec3& boundsMax, int layerCount);
    ~NavTileCache();
    NavTileCache(const NavTileCache&) = delete;
    NavTileCache& operator=(const NavTileCache&) = delete;

    // Used while the mesh is built: one layer of floor of tile (tx, ty). False when it is refused.
    bool addLayer(int tx, int ty, int index, const rcHeightfieldLayer& layer);
    // Builds every tile that has not been built yet.
    void buildMissingTiles();

    // Throws NavBuildError for a box whose place, size or rotation is not a number.
    ObstacleId add(const NavBox& box);
    // A box that moves, turns or changes size. Unknown ids are ignored.
    void move(ObstacleId id, const NavBox& box);
    void remove(ObstacleId id);
    int obstacleCount() const { return live_; }

    // Rebuilds up to `maxTiles` tiles and returns how many it rebuilt.
    int update(int maxTiles = 1);
    // Runs the updates to the end at once (while a scene loads, say); the tiles rebuilt.
    int complete();
    // Every change made so far is in the mesh.
    bool upToDate() const { return !busy_ && stale_.empty() && waiting_.empty(); }

  private:
    // What one dtTileCache obstacle covers: a large box is cut into pieces that touch at most two
    // tiles each way, because the cache applies an obstacle to no more than eight tiles.
    struct Piece {
        Vec3 center{0};
        Vec3 halfExtents{0};
        float yaw = 0;
        bool axisAligned = true;
    };
    struct Obstacle {
        bool used = false;
        bool waiting = false;        // its pieces are still to be handed to the cache
        std::vector<Piece> pieces;   // of its latest box, those not handed over yet
        std::vector<uint32_t> refs;  // pieces in the cache
    };
    struct Parts;

    std::vector<Piece> cut(const NavBox& box) const;
    void pieceBounds(const Piece& piece, float* bmin, float* bmax) const;
    bool submit();
    bool takeTiles(const uint32_t* tiles, int count, std::vector<uint32_t>& batch) const;
    Obstacle* find(ObstacleId id);

    dtNavMesh& mesh_;
    NavBuildSettings settings_;
    Vec2 boundsMin_, boundsMax_;  // across the floor
    std::unique_ptr<Parts> parts_;
    dtTileCache* cache_;               // owned by parts_
    std::vector<Obstacle> obstacles_;  // ObstacleId - 1
    std::vector<ObstacleId> freeIds_;
    std::vector<uint32_t> stale_;      // pieces to take out of the cache
    std::vector<ObstacleId> waiting_;  // in the order they changed
    int live_ = 0;
    bool busy_ = false;  // the cache has requests or tiles in hand
    int tilesLeft_ = 0;  // tiles the batch in hand still has to rebuild
};

}  // namespace cardgame
