/*
 * Sets up a world in which one frame is one physics step, with a log that the test and its
 * components share. Objects made through PhysicsScene take part once frames run, and a ContactLog
 * built with the scene's log appends a line for each call, which the test compares afterwards.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/World.h"

namespace cardgame::testing {

inline RuntimeOptions oneStepPerFrame() {
    RuntimeOptions options;
    // Equal to the fixed physics step, so the frame numbers in the log count steps as well.
    options.frameDelta = 0.02;
    return options;
}

// A headless run whose frames are one physics step each.
struct PhysicsScene {
    World world{oneStepPerFrame()};
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    PhysicsWorld& physics() { return world->service<PhysicsWorld>(); }

    GameObject& box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1),
                    GameObject* parent = nullptr) {
        GameObject& o = world.object(name, parent);
        // A world position, even under a parent, as the object is already attached here.
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>().size = size;
        return o;
    }
};

// Logs the contact calls its object gets as "frame object call other".
class ContactLog : public Component {
  public:
    std::shared_ptr<std::vector<std::string>> lines;
    explicit ContactLog(std::shared_ptr<std::vector<std::string>> lines) : lines(std::move(lines)) {}

    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    // Logged as "hit" rather than "enter", which keeps solid contacts apart from trigger ones.
    void onCollisionEnter(const Collision& c) override { note("hit", *c.collider); }

    void note(const std::string& what, const Collider& other) {
        lines->push_back(std::to_string(runtime().clock().frameCount()) + " " + gameObject().name() + " " +
                         what + " " + other.gameObject().name());
    }
};

}  // namespace cardgame::testing
