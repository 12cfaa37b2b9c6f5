// Physics hot paths: the closest ray among many static colliders (against a plain loop over their
// bounds, measured in the same run), and one physics step of a pile of boxes, awake and at rest.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMotion.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Runtime.h"

namespace cardgame {
namespace {

struct Box {
    Vec3 centre;
    Vec3 half;
};

// 500 boxes of 0.3 to 1.5 m standing about a 50 x 50 m floor plan, up to 3 m high, as shelves and
// stock do in a store; and rays from eye height in all directions across it, 30 m long.
struct Field {
    std::vector<Box> boxes;
    std::vector<Ray> rays;

    Field() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> plan(-25, 25), height(0, 3), size(0.15f, 0.75f),
            eye(0.5f, 2.5f);
        std::uniform_real_distribution<float> turn(0, 6.2831853f), tilt(-0.3f, 0.3f);
        for (int i = 0; i < 500; ++i)
            boxes.push_back({{plan(rng), height(rng), plan(rng)}, {size(rng), size(rng), size(rng)}});
        for (int i = 0; i < 1024; ++i) {
            const float a = turn(rng);
            rays.push_back({{plan(rng), eye(rng), plan(rng)},
                            glm::normalize(Vec3(std::cos(a), tilt(rng), std::sin(a)))});
        }
    }
};

constexpr float kRayLength = 30;

const Field& field() {
    static const Field f;  // benchmark data, built once per process
    return f;
}

void RayClosestAmong500StaticBoxes(benchmark::State& state) {
    PhysicsWorld world;
    for (const Box& b : field().boxes) world.addBody({PhysicsShape::box(b.half)}, b.centre);
    world.step();
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = field().rays[i++ & 1023];
        auto hit = world.castRay(ray.origin, ray.direction, kRayLength);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit%"] = 100.0 * hits / state.iterations();
}
BENCHMARK(RayClosestAmong500StaticBoxes);

// The baseline: every box's bounds tested in turn, the nearest entry kept.
void RayNaiveLoopOver500Bounds(benchmark::State& state) {
    std::vector<Vec3> low, high;
    for (const Box& b : field().boxes) {
        low.push_back(b.centre - b.half);
        high.push_back(b.centre + b.half);
    }
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = field().rays[i++ & 1023];
        const Vec3 inv = 1.0f / ray.direction;
        float best = kRayLength;
        int found = -1;
        for (size_t k = 0; k < low.size(); ++k) {
            const Vec3 a = (low[k] - ray.origin) * inv;
            const Vec3 b = (high[k] - ray.origin) * inv;
            const Vec3 near = glm::min(a, b);
            const Vec3 far = glm::max(a, b);
            const float enter = std::max({near.x, near.y, near.z, 0.0f});
            const float exit = std::min({far.x, far.y, far.z});
            if (enter <= exit && enter < best) {
                best = enter;
                found = static_cast<int>(k);
            }
        }
        hits += found >= 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["hit%"] = 100.0 * hits / state.iterations();
}
BENCHMARK(RayNaiveLoopOver500Bounds);

// The same ray through the scene's API, 500 box colliders, down to the collider hit.
void SceneRaycastAmong500BoxColliders(benchmark::State& state) {
    Runtime runtime;
    for (const Box& b : field().boxes) {
        GameObject& o = runtime.createObject("Box");
        o.transform().setPosition(b.centre);
        o.addComponent<BoxCollider>().size = b.half * 2.0f;
    }
    runtime.runFrames(2);
    PhysicsWorld& world = runtime.service<PhysicsWorld>();
    size_t i = 0;
    for (auto _ : state) {
        auto hit = world.raycast(field().rays[i++ & 1023], kRayLength);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(SceneRaycastAmong500BoxColliders);

// One frame's walk (5 cm, any way) of the player's capsule from points about the same 500 boxes,
// some of them inside a box: the overlap check and up to four sweeps.
void CharacterFrameMoveAmong500StaticBoxes(benchmark::State& state) {
    PhysicsWorld world;
    for (const Box& b : field().boxes) world.addBody({PhysicsShape::box(b.half)}, b.centre);
    world.step();
    const CharacterShape shape;
    size_t i = 0;
    for (auto _ : state) {
        const Ray& ray = field().rays[i++ & 1023];
        const Vec3 feet(ray.origin.x, 0, ray.origin.z);
        auto end = moveCharacter(world, shape, feet, ray.direction * 0.05f, {});
        benchmark::DoNotOptimize(end);
    }
}
BENCHMARK(CharacterFrameMoveAmong500StaticBoxes);

// A physics step of a scene with the 500 static box colliders and nothing moving: what following
// every collider's Transform costs.
void SceneStepWith500StaticBoxColliders(benchmark::State& state) {
    Runtime runtime;
    for (const Box& b : field().boxes) {
        GameObject& o = runtime.createObject("Box");
        o.transform().setPosition(b.centre);
        o.addComponent<BoxCollider>().size = b.half * 2.0f;
    }
    runtime.runFrames(2);
    PhysicsSceneSync* scene = runtime.service<PhysicsWorld>().scene();
    for (auto _ : state) scene->step();
}
BENCHMARK(SceneStepWith500StaticBoxColliders)->Unit(benchmark::kMicrosecond);

// A floor and 50 boxes of 0.5 m in two layers of 5 x 5, dropped from 1 to 2.5 m onto it.
std::unique_ptr<Runtime> pile() {
    auto runtime = std::make_unique<Runtime>();
    GameObject& floor = runtime->createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().size = {20, 1, 20};
    for (int layer = 0; layer < 2; ++layer)
        for (int x = 0; x < 5; ++x)
            for (int z = 0; z < 5; ++z) {
                GameObject& o = runtime->createObject("Box");
                o.transform().setPosition(
                    {x * 0.6f - 1.2f + layer * 0.2f, 1 + layer * 1.5f, z * 0.6f - 1.2f});
                o.transform().setEulerAngles({layer * 10.0f, x * 7.0f, z * 5.0f});
                o.addComponent<BoxCollider>().size = Vec3(0.5f);
                o.addComponent<RigidBody>();
            }
    runtime->runFrames(1);
    return runtime;
}

int awakeBodies(Runtime& runtime) {
    int awake = 0;
    for (const auto& body : runtime.findObjectsOfType<RigidBody>()) awake += !body->isSleeping();
    return awake;
}

// One scene physics step (colliders in, world step, bodies out, contact calls) while the 50 boxes
// fall, land and tumble: the first 100 steps of each drop, before any can sleep.
void SceneStep50AwakeBoxes(benchmark::State& state) {
    auto runtime = pile();
    PhysicsSceneSync* scene = runtime->service<PhysicsWorld>().scene();
    int steps = 0;
    long awake = 0;
    for (auto _ : state) {
        scene->step();
        if (++steps == 100) {
            state.PauseTiming();
            awake += awakeBodies(*runtime);
            runtime = pile();
            scene = runtime->service<PhysicsWorld>().scene();
            steps = 0;
            state.ResumeTiming();
        }
    }
    if (awake > 0) state.counters["awake at step 100"] = double(awake) / double(state.iterations() / 100);
}
BENCHMARK(SceneStep50AwakeBoxes)->Unit(benchmark::kMicrosecond);

// The same pile once every box has come to rest and sleeps.
void SceneStep50RestingBoxes(benchmark::State& state) {
    auto runtime = pile();
    PhysicsSceneSync* scene = runtime->service<PhysicsWorld>().scene();
    for (int i = 0; i < 1500 && awakeBodies(*runtime) > 0; ++i) scene->step();
    state.counters["awake"] = awakeBodies(*runtime);
    for (auto _ : state) scene->step();
}
BENCHMARK(SceneStep50RestingBoxes)->Unit(benchmark::kMicrosecond);

// The world's own step for the same drop, without the scene around it.
void WorldStep50AwakeBoxes(benchmark::State& state) {
    auto drop = [] {
        auto world = std::make_unique<PhysicsWorld>();
        world->addBody({PhysicsShape::box({10, 0.5f, 10})}, {0, -0.5f, 0});
        for (int layer = 0; layer < 2; ++layer)
            for (int x = 0; x < 5; ++x)
                for (int z = 0; z < 5; ++z)
                    world->addBody({PhysicsShape::box(Vec3(0.25f)), BodyType::Dynamic, 1},
                                   {x * 0.6f - 1.2f + layer * 0.2f, 1 + layer * 1.5f, z * 0.6f - 1.2f},
                                   math::fromEuler({layer * 10.0f, x * 7.0f, z * 5.0f}));
        return world;
    };
    auto world = drop();
    int steps = 0;
    for (auto _ : state) {
        world->step();
        benchmark::DoNotOptimize(world->takeEvents());
        if (++steps == 100) {
            state.PauseTiming();
            world = drop();
            steps = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(WorldStep50AwakeBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cardgame
