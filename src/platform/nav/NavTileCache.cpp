#include "platform/nav/NavTileCache.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>

namespace cardgame {

namespace {

// Every walkable polygon carries this flag, so the default query filter accepts it.
constexpr unsigned short kWalkFlag = 1;
// dtTileCache takes at most this many obstacle requests, and queues at most this many tiles, at a time.
constexpr int kMaxRequests = 64;
constexpr int kMaxBatchTiles = 64;
// The cache bounds a turned box by a square of this many half sizes.
constexpr float kTurnedReach = 1.41f;

// Layers are kept as they are: a tile's layer is a few kilobytes, and copying is faster than any
// real compressor, so a rebuild spends nothing on unpacking.
struct CopyCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, bufferSize);
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, compressedSize);
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

struct FlagWalkable final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i)
            polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
    }
};

struct CacheDeleter {
    void operator()(dtTileCache* cache) const { dtFreeTileCache(cache); }
};

}  // namespace

struct NavTileCache::Parts {
    CopyCompressor compressor;
    FlagWalkable process;
    dtTileCacheAlloc alloc;
    std::unique_ptr<dtTileCache, CacheDeleter> cache{dtAllocTileCache()};
};

NavTileCache::NavTileCache(dtNavMesh& mesh, const NavBuildSettings& settings, const Vec3& boundsMin,
                           const Vec3& boundsMax, int layerCount)
    : mesh_(mesh),
      settings_(settings),
      boundsMin_(boundsMin.x, boundsMin.z),
      boundsMax_(boundsMax.x, boundsMax.z),
      parts_(std::make_unique<Parts>()),
      cache_(parts_->cache.get()) {
    dtTileCacheParams p{};
    p.orig[0] = boundsMin.x;
    p.orig[1] = boundsMin.y;
    p.orig[2] = boundsMin.z;
    p.cs = settings.cellSize;
    p.ch = settings.cellHeight;
    p.width = settings.tileCells;
    p.height = settings.tileCells;
    p.walkableHeight = settings.agentHeight;
    p.walkableRadius = settings.agentRadius;
    p.walkableClimb = settings.maxClimb;
    p.maxSimplificationError = 1.3f;
    p.maxTiles = std::max(layerCount, 1);
    p.maxObstacles = std::clamp(settings.maxObstacles, 1, 0xffff);
    if (!cache_ || dtStatusFailed(cache_->init(&p, &parts_->alloc, &parts_->compressor, &parts_->process)))
        throw NavBuildError("navigation tile cache could not be set up");
}

NavTileCache::~NavTileCache() = default;

bool NavTileCache::addLayer(int tx, int ty, int index, const rcHeightfieldLayer& layer) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = ty;
    header.tlayer = index;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    unsigned char* data = nullptr;
    int size = 0;
    if (dtStatusFailed(dtBuildTileCacheLayer(&parts_->compressor, &header, layer.heights, layer.areas,
                                             layer.cons, &data, &size)))
        return false;
    if (dtStatusFailed(cache_->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
        dtFree(data);
        return false;
    }
    return true;
}

void NavTileCache::buildMissingTiles() {
    for (int i = 0; i < cache_->getTileCount(); ++i) {
        const dtCompressedTile* tile = cache_->getTile(i);
        if (!tile->header || mesh_.getTileAt(tile->header->tx, tile->header->ty, tile->header->tlayer))
            continue;
        if (dtStatusFailed(cache_->buildNavMeshTile(cache_->getTileRef(tile), &mesh_)))
            throw NavBuildError("navigation mesh build failed: tile");
    }
}

NavTileCache::Obstacle* NavTileCache::find(ObstacleId id) {
    if (id <= 0 || id > static_cast<int>(obstacles_.size()) || !obstacles_[id - 1].used) return nullptr;
    return &obstacles_[id - 1];
}

NavTileCache::ObstacleId NavTileCache::add(const NavBox& box) {
    std::vector<Piece> pieces = cut(box);
    ObstacleId id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        obstacles_.emplace_back();
        id = static_cast<ObstacleId>(obstacles_.size());
    }
    Obstacle& o = obstacles_[id - 1];
    o = Obstacle{};
    o.used = true;
    o.pieces = std::move(pieces);
    o.waiting = true;
    waiting_.push_back(id);
    ++live_;
    return id;
}

void NavTileCache::move(ObstacleId id, const NavBox& box) {
    Obstacle* o = find(id);
    if (!o) return;
    std::vector<Piece> pieces = cut(box);
    stale_.insert(stale_.end(), o->refs.begin(), o->refs.end());
    o->refs.clear();
    o->pieces = std::move(pieces);
    if (!o->waiting) {
        o->waiting = true;
        waiting_.push_back(id);
    }
}

void NavTileCache::remove(ObstacleId id) {
    Obstacle* o = find(id);
    if (!o) return;
    stale_.insert(stale_.end(), o->refs.begin(), o->refs.end());
    if (o->waiting) std::erase(waiting_, id);
    *o = Obstacle{};
    freeIds_.push_back(id);
    --live_;
}

std::vector<NavTileCache::Piece> NavTileCache::cut(const NavBox& box) const {
    const float numbers[] = {box.center.x,      box.center.y,      box.center.z,   box.halfExtents.x,
                             box.halfExtents.y, box.halfExtents.z, box.rotation.x, box.rotation.y,
                             box.rotation.z,    box.rotation.w};
    if (!std::all_of(std::begin(numbers), std::end(numbers), [](float v) { return std::isfinite(v); }))
        throw NavBuildError("navigation obstacle: a box whose place, size or rotation is not a number");
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        const Vec3 c = box.center + box.rotation * (sign * box.halfExtents);
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    // Down to a head's height below it: nobody walks under it either.
    Piece whole;
    whole.center = Vec3(box.center.x, 0.5f * (lo.y - settings_.agentHeight + hi.y), box.center.z);
    whole.halfExtents.y = 0.5f * (hi.y - lo.y + settings_.agentHeight);
    float hx, hz;
    const Vec3 up = box.rotation * Vec3(0, 1, 0);
    if (up.y > 0.9999f) {
        const Vec3 side = box.rotation * Vec3(1, 0, 0);
        const float yaw = std::atan2(-side.z, side.x);
        hx = std::abs(box.halfExtents.x);
        hz = std::abs(box.halfExtents.z);
        // Quarter turns are marked as plain boxes: exact, and reaching fewer tiles than a turned one.
        const float quarters = yaw / (0.5f * std::numbers::pi_v<float>);
        const float nearest = std::round(quarters);
        if (std::abs(quarters - nearest) < 1e-4f) {
            if (static_cast<int>(nearest) % 2 != 0) std::swap(hx, hz);
        } else {
            whole.axisAligned = false;
            whole.yaw = yaw;
        }
    } else {
        // Tipped over: its footprint's bounds.
        whole.center.x = 0.5f * (lo.x + hi.x);
        whole.center.z = 0.5f * (lo.z + hi.z);
        hx = 0.5f * (hi.x - lo.x);
        hz = 0.5f * (hi.z - lo.z);
    }
    hx += settings_.agentRadius;
    hz += settings_.agentRadius;

    // Each piece reaches over at most two tiles each way; the cache applies one to no more than eight.
    const float tile = static_cast<float>(settings_.tileCells) * settings_.cellSize;
    const double limit = whole.axisAligned ? 0.5 * tile : tile / (2.0 * (kTurnedReach + 0.01));
    const double nx = std::max(1.0, std::ceil(hx / limit - 1e-4));
    const double nz = std::max(1.0, std::ceil(hz / limit - 1e-4));
    const double px = 2.0 * hx / nx, pz = 2.0 * hz / nz;  // piece sizes
    const float c = std::cos(whole.yaw), s = std::sin(whole.yaw);

    // Only pieces over the floor (and a tile round it) are made: the floor's bounds in the box's axes.
    double x0 = std::numeric_limits<double>::max(), x1 = std::numeric_limits<double>::lowest(), z0 = x0,
           z1 = x1;
    for (const float cx : {boundsMin_.x - tile, boundsMax_.x + tile})
        for (const float cz : {boundsMin_.y - tile, boundsMax_.y + tile}) {
            const float dx = cx - whole.center.x, dz = cz - whole.center.z;
            x0 = std::min<double>(x0, c * dx - s * dz);
            x1 = std::max<double>(x1, c * dx - s * dz);
            z0 = std::min<double>(z0, s * dx + c * dz);
            z1 = std::max<double>(z1, s * dx + c * dz);
        }
    auto span = [](double from, double to, double half, double piece, double count) {
        const double first = std::max(0.0, std::floor((from + half) / piece));
        const double last = std::min(count - 1, std::floor((to + half) / piece));
        return first <= last ? std::pair<int, int>(static_cast<int>(first), static_cast<int>(last))
                             : std::pair<int, int>(0, -1);
    };
    const auto [i0, i1] = span(x0, x1, hx, px, nx);
    const auto [k0, k1] = span(z0, z1, hz, pz, nz);
    std::vector<Piece> pieces;
    for (int i = i0; i <= i1; ++i)
        for (int k = k0; k <= k1; ++k) {
            const float ox = static_cast<float>(-hx + (i + 0.5) * px);
            const float oz = static_cast<float>(-hz + (k + 0.5) * pz);
            Piece p = whole;
            p.center += Vec3(ox * c + oz * s, 0, -ox * s + oz * c);
            p.halfExtents =
                Vec3(static_cast<float>(0.5 * px), whole.halfExtents.y, static_cast<float>(0.5 * pz));
            pieces.push_back(p);
        }
    return pieces;
}

void NavTileCache::pieceBounds(const Piece& p, float* bmin, float* bmax) const {
    Vec3 reach = p.halfExtents;
    if (!p.axisAligned) reach.x = reach.z = kTurnedReach * std::max(p.halfExtents.x, p.halfExtents.z);
    for (int i = 0; i < 3; ++i) {
        bmin[i] = p.center[i] - reach[i];
        bmax[i] = p.center[i] + reach[i];
    }
}

bool NavTileCache::takeTiles(const uint32_t* tiles, int count, std::vector<uint32_t>& batch) const {
    size_t fresh = 0;
    for (int i = 0; i < count; ++i)
        if (std::find(batch.begin(), batch.end(), tiles[i]) == batch.end()) ++fresh;
    if (batch.size() + fresh > kMaxBatchTiles) return false;
    for (int i = 0; i < count; ++i)
        if (std::find(batch.begin(), batch.end(), tiles[i]) == batch.end()) batch.push_back(tiles[i]);
    return true;
}

// Hands the cache as many waiting changes as one of its batches holds: removals first, then the
// waiting obstacles in the order they changed, each whole where it fits.
bool NavTileCache::submit() {
    std::vector<uint32_t> batch;
    int requests = 0;
    size_t removed = 0;
    for (; removed < stale_.size() && requests < kMaxRequests; ++removed) {
        const dtTileCacheObstacle* ob = cache_->getObstacleByRef(stale_[removed]);
        if (!ob) continue;
        if (!takeTiles(ob->touched, ob->ntouched, batch)) break;
        cache_->removeObstacle(stale_[removed]);
        ++requests;
    }
    stale_.erase(stale_.begin(), stale_.begin() + static_cast<std::ptrdiff_t>(removed));

    size_t placed = 0;
    bool full = !stale_.empty();  // what is left waits for the next batch
    while (!full && placed < waiting_.size()) {
        Obstacle& o = obstacles_[waiting_[placed] - 1];
        while (!o.pieces.empty()) {
            if (requests >= kMaxRequests) {
                full = true;
                break;
            }
            const Piece& p = o.pieces.back();
            float bmin[3], bmax[3];
            pieceBounds(p, bmin, bmax);
            dtCompressedTileRef tiles[DT_MAX_TOUCHED_TILES];
            int touched = 0;
            cache_->queryTiles(bmin, bmax, tiles, &touched, DT_MAX_TOUCHED_TILES);
            if (!takeTiles(tiles, touched, batch)) {
                full = true;
                break;
            }
            dtObstacleRef ref = 0;
            const dtStatus status = p.axisAligned
                                        ? cache_->addBoxObstacle(bmin, bmax, &ref)
                                        : cache_->addBoxObstacle(&p.center.x, &p.halfExtents.x, p.yaw, &ref);
            if (dtStatusFailed(status)) {
                if (requests == 0)
                    throw NavBuildError("navigation obstacles: more pieces than the cache holds (" +
                                        std::to_string(settings_.maxObstacles) + ")");
                full = true;
                break;
            }
            o.refs.push_back(ref);
            o.pieces.pop_back();
            ++requests;
        }
        if (full) break;
        o.waiting = false;
        ++placed;
    }
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(placed));
    tilesLeft_ = static_cast<int>(batch.size());
    busy_ = requests > 0;
    return busy_;
}

int NavTileCache::update(int maxTiles) {
    int built = 0;
    while (built < maxTiles) {
        if (!busy_ && !submit()) break;
        bool done = false;
        const dtStatus status = cache_->update(0, &mesh_, &done);
        if (tilesLeft_ > 0) {
            --tilesLeft_;
            ++built;
        }
        busy_ = !done;
        if (done) tilesLeft_ = 0;
        if (dtStatusFailed(status)) throw NavBuildError("navigation mesh update failed: tile");
    }
    return built;
}

int NavTileCache::complete() {
    return update(std::numeric_limits<int>::max());
}

}  // namespace cardgame
