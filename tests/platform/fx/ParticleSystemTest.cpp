#include <gtest/gtest.h>

#include "platform/fx/ParticleSystem.h"
#include "support/World.h"

namespace cardgame {
namespace {

using testing::World;

struct Burst {
    World world;
    ParticleSystem& system;
    explicit Burst(bool playOnEnable = false)
        : system(world.object("Sparks").addComponent<ParticleSystem>()) {
        system.playOnEnable = playOnEnable;
        system.lifetime = 0.5f;
        system.Clear();  // the burst of its first activation
    }
};

TEST(ParticleSystem, ParticlesLiveTheirLifetimeInTheFrameThenVanish) {
    Burst b;
    b.system.emit(30);
    ASSERT_EQ(b.system.particles().size(), 30u);
    b.world.run(0.4);
    EXPECT_EQ(b.system.particles().size(), 30u);
    for (const auto& p : b.system.particles()) EXPECT_GT(glm::length(p.position), 0.0f);
    b.world.run(0.2);
    EXPECT_FALSE(b.system.alive());
}

TEST(ParticleSystem, GravityPullsDownAndSpeedBoundsTheFlight) {
    Burst b;
    b.system.speed = 100;
    b.system.gravity = 0;
    b.system.emit(50);
    b.system.step(0.25f);
    for (const auto& p : b.system.particles()) EXPECT_LE(glm::length(p.position), 25.0f + 1e-3f);
    b.system.Clear();
    b.system.speed = 0.0f;
    b.system.gravity = 400;
    b.system.emit(1);
    b.system.step(0.1f);
    b.system.step(0.1f);
    EXPECT_LT(b.system.particles()[0].position.y, 0.0f);
}

TEST(ParticleSystem, EveryActivationBurstsAndHidingClears) {
    Burst b(true);
    GameObject& object = b.system.gameObject();
    object.setActive(false);
    EXPECT_FALSE(b.system.alive());
    object.setActive(true);
    EXPECT_EQ(b.system.particles().size(), static_cast<size_t>(b.system.count));
    object.setActive(false);
    EXPECT_FALSE(b.system.alive());
}

TEST(ParticleSystem, ARateKeepsThrowingWhileShown) {
    Burst b;
    b.system.lifetime = 5;
    b.system.rate = 60;
    b.world.run(0.5);
    EXPECT_NEAR(static_cast<int>(b.system.particles().size()), 30, 2);
    b.system.rate = 0;
    b.world.run(0.5);
    EXPECT_NEAR(static_cast<int>(b.system.particles().size()), 30, 2);
}

TEST(ParticleSystem, BurstsNeverGrowPastTheCap) {
    Burst b;
    b.system.maxParticles = 40;
    b.system.emit(30);
    b.system.emit(30);
    EXPECT_EQ(b.system.particles().size(), 40u);
    b.system.emit(0);
    b.system.emit(-5);
    EXPECT_EQ(b.system.particles().size(), 40u);
}

}  // namespace
}  // namespace cardgame
