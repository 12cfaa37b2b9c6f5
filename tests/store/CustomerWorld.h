#pragma once

#include <functional>
#include <vector>

#include "store/Crowd.h"
#include "store/NPC.h"
#include "store/NPCSpawner.h"
#include "store/StatusToogle.h"
#include "store/WaitingQueue.h"
#include "store/StoreWorld.h"

namespace cardgame::testing {

// The shipped store with its customers, crowd and queue, and helpers to open it and to wait for a
// character to get somewhere.
struct CustomerWorld : StoreWorld {
    using StoreWorld::StoreWorld;

    NPCSpawner& spawner() { return *NPCSpawner::instance(runtime()); }
    Crowd& crowd() { return *Crowd::instance(runtime()); }
    WaitingQueue& queue() { return *WaitingQueue::instance(runtime()); }
    void open(bool isOpen = true) { StatusToogle::instance(runtime())->Toogle = isOpen; }

    // Characters by the name their spawner gives them ("Customer", "Opponent", "Walker").
    std::vector<Ref<NPC>> characters(std::string_view name) {
        std::vector<Ref<NPC>> found;
        for (const Ref<NPC>& npc : runtime().findObjectsOfType<NPC>())
            if (npc->gameObject().name() == name) found.push_back(npc);
        return found;
    }
    // Runs frames until `done` holds; false when `seconds` of game time pass first.
    bool runUntil(const std::function<bool()>& done, double seconds = 60) {
        for (double t = 0; t < seconds; t += runtime().options().frameDelta) {
            if (done()) return true;
            world.frames(1);
        }
        return done();
    }
    // A copy of the first character template at `at`, counted by nobody.
    Ref<NPC> make(const Vec3& at) {
        GameObject& made = runtime().instantiate(*spawner().Npc.front(), at, math::identity());
        return made.getComponent<NPC>();
    }
    Vec3 point(std::string_view name) { return runtime().findByName(name)->transform().position(); }
};

inline float flat(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace cardgame::testing
