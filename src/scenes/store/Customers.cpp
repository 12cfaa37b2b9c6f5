#include "scenes/store/Customers.h"

#include <algorithm>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/store/Humanoid.h"
#include "scenes/store/StoreContext.h"
#include "store/Crowd.h"
#include "store/DetectCollision.h"
#include "store/NPC.h"
#include "store/NPCPayment.h"
#include "store/NPCSpawner.h"
#include "store/WaitingQueue.h"

namespace cardgame {

namespace {

constexpr float kReach = 100;  // no point lies farther than this from the room's centre

Vec2 readPoint(const ContentNode& node, std::string_view key) { return node.vec2(key, -kReach, kReach); }

FloorPoint readFloorPoint(const ContentNode& node) {
    node.allow({"at", "facing"});
    return {node.vec2("at", -kReach, kReach), node.real("facing", -360, 360)};
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float k = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + k * ab));
}

void checkLayout(const ContentNode& node, const CustomersContent& c) {
    if (c.triggerSize / 2 <= NPC::kStandReach)
        node["triggerSize"].fail("the exit triggers must reach farther than a standing customer's reach (0.2), "
                                 "so a leaving customer touches them before it stops");
    const float width = 2 * c.agent.motion.radius;
    const std::vector<ContentNode> places = node["queue"].list("places");
    for (size_t i = 0; i < c.queuePlaces.size(); ++i) {
        for (size_t j = i + 1; j < c.queuePlaces.size(); ++j)
            if (glm::distance(c.queuePlaces[i], c.queuePlaces[j]) <= width)
                places[j].fail("within two agents' width of place " + std::to_string(i));
        if (glm::distance(c.queuePlaces[i], c.currentCheckOut) <= NPC::kStandReach)
            node["currentCheckOut"].fail("within a standing customer's reach (0.2) of queue place " +
                                         std::to_string(i));
    }
    if (c.spawnCounter > static_cast<int>(c.queuePlaces.size()))
        node["spawner"]["spawnCounter"].fail("more customers than the queue has places");
    const struct {
        const char* name;
        Vec2 at;
    } kept[] = {{NPC::kEnter, c.enter}, {NPC::kNext, c.nextPos}};
    const struct {
        Vec2 from, to;
    } paths[] = {{c.crowdLeft.at, c.lb}, {c.crowdRight.at, c.rb}};
    for (const auto& path : paths)
        for (const auto& point : kept)
            if (segmentDistance(point.at, path.from, path.to) <= NPC::kWayPointReach + c.agent.motion.radius)
                node["crowd"].fail(std::string("a walker's path passes within reach of \"") + point.name + "\"");
}

// ---- the objects ----

GameObject& point(Runtime& runtime, GameObject& parent, std::string name, Vec2 at, float facing = 0) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition({at.x, 0, at.y});
    object.transform().setLocalEulerAngles({0, facing, 0});
    return object;
}

GameObject& triggerPoint(Runtime& runtime, GameObject& parent, std::string name, Vec2 at, float size) {
    GameObject& object = point(runtime, parent, std::move(name), at);
    BoxCollider& trigger = object.addComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {size, 2, size};
    trigger.center = {0, 1, 0};
    return object;
}

// What the character holds out to pay, hidden until then; a tap hands it over.
GameObject& payment(Runtime& runtime, GameObject& character, std::string name, Vec3 size, Vec4 colour) {
    GameObject& held = runtime.createObject(std::move(name), &character);
    held.transform().setLocalPosition({0.2f, 1.1f, 0.45f});
    GameObject& shape = runtime.createObject("Shape", &held);
    shape.transform().setLocalScale(size);
    shape.addComponent<MeshRenderer>(MeshShape::Box, colour);
    BoxCollider& collider = held.addComponent<BoxCollider>();
    collider.size = size;
    held.addComponent<NPCPayment>();
    held.setActive(false);
    return held;
}

// A person of one look: the figure first (its animator is what the character drives), then its
// collider, agent and the note and card it holds out to pay.
GameObject& buildCharacter(StoreContext& store, int look) {
    Runtime& runtime = store.runtime;
    const CustomersContent& c = store.content.customers;
    GameObject& character = runtime.createTemplate("Character " + std::to_string(look + 1));
    GameObject& body = buildHumanoid(store, character, look);
    const Ref<GameObject> products = body.transform().find("Body/ArmR/Bag/ProductParent");

    CapsuleCollider& capsule = character.addComponent<CapsuleCollider>();
    capsule.radius = c.agent.motion.radius;
    capsule.height = c.agent.motion.height;
    capsule.center = {0, c.agent.motion.height / 2, 0};
    // Moved by its agent; the body is what meets the street's boundaries.
    RigidBody& rigid = character.addComponent<RigidBody>();
    rigid.isKinematic = true;
    rigid.useGravity = false;
    character.addComponent<NavAgent>(c.agent);

    NPC& npc = character.addComponent<NPC>();
    npc.animSpeed = c.animSpeed;
    npc.lookingSpeed = c.lookingSpeed;
    npc.ProductParent = products;
    npc.CashDolor = Ref<GameObject>(payment(runtime, character, "CashDolor", {0.16f, 0.01f, 0.07f}, {0.45f, 0.7f, 0.4f, 1}));
    npc.Card = Ref<GameObject>(payment(runtime, character, "Card", {0.09f, 0.01f, 0.055f}, {0.2f, 0.3f, 0.7f, 1}));
    return character;
}

}  // namespace

CustomersContent readCustomersContent(const ContentNode& node) {
    node.allow({"agent", "animSpeed", "lookingSpeed", "spawner", "crowd", "points", "triggerSize",
                "defaultShopping", "queue", "currentCheckOut", "checkOutPos"});
    CustomersContent c;
    const ContentNode agent = node.object("agent");
    agent.allow({"radius", "height", "speed", "acceleration", "angularSpeed"});
    c.agent.motion.radius = agent.real("radius", 0.1f, 1);
    c.agent.motion.height = agent.real("height", 0.5f, 3);
    c.agent.motion.speed = agent.real("speed", 0.1f, 10);
    c.agent.motion.acceleration = agent.real("acceleration", 0.1f, 50);
    c.agent.angularSpeed = agent.real("angularSpeed", 1, 2000);
    c.animSpeed = node.real("animSpeed", 0, 10);
    c.lookingSpeed = node.real("lookingSpeed", 0, 100);

    const ContentNode spawner = node.object("spawner");
    spawner.allow({"spawnCounter", "nextCustomer", "spawnPoints"});
    c.spawnCounter = spawner.integer("spawnCounter", 0, 50);
    c.nextCustomer = spawner.real("nextCustomer", 0.1f, 600);
    for (const ContentNode& p : spawner.list("spawnPoints", 1, 16)) c.spawnPoints.push_back(readFloorPoint(p));

    const ContentNode crowd = node.object("crowd");
    crowd.allow({"spawnCounter", "nextCustomer", "left", "right", "LB", "RB", "boundarySize"});
    c.crowdCounter = crowd.integer("spawnCounter", 0, 50);
    c.crowdNext = crowd.real("nextCustomer", 0.1f, 600);
    c.crowdLeft = readFloorPoint(crowd.object("left"));
    c.crowdRight = readFloorPoint(crowd.object("right"));
    c.lb = readPoint(crowd, "LB");
    c.rb = readPoint(crowd, "RB");
    c.boundarySize = crowd.vec3("boundarySize", 0.1f, 20);

    const ContentNode points = node.object("points");
    points.allow({"Enter", "Next_Pos", "Exit_Pos", "Exit", "EndPos", "EndRPos"});
    c.enter = readPoint(points, "Enter");
    c.nextPos = readPoint(points, "Next_Pos");
    c.exitPos = readPoint(points, "Exit_Pos");
    c.exit = readPoint(points, "Exit");
    c.endPos = readPoint(points, "EndPos");
    c.endRPos = readPoint(points, "EndRPos");
    c.triggerSize = node.real("triggerSize", 0.1f, 5);
    c.defaultShopping = readPoint(node, "defaultShopping");

    const ContentNode queue = node.object("queue");
    queue.allow({"places", "entrance"});
    for (const ContentNode& p : queue.list("places", 1, 20)) c.queuePlaces.push_back(p.asVec2(-kReach, kReach));
    c.queueEntrance = readPoint(queue, "entrance");
    c.currentCheckOut = readPoint(node, "currentCheckOut");
    // A customer lays down at most five products, one on each place.
    for (const ContentNode& p : node.list("checkOutPos", NPC::kMostPicks, 20)) c.checkOutPos.push_back(p.asVec3(-kReach, kReach));

    checkLayout(node, c);
    return c;
}

void buildCustomers(StoreContext& store) {
    Runtime& runtime = store.runtime;
    const CustomersContent& c = store.content.customers;
    // Under a root without offset, rotation or scale: the queue's places are used as destinations
    // in their parent's space.
    GameObject& root = runtime.createObject("Customers");

    GameObject& points = runtime.createObject("Points", &root);
    point(runtime, points, NPC::kEnter, c.enter);
    for (const auto& [name, at] : {std::pair{NPC::kNext, c.nextPos}, {NPC::kExitPos, c.exitPos}, {NPC::kExit, c.exit},
                                   {NPC::kEndPos, c.endPos}, {NPC::kEndRPos, c.endRPos}})
        triggerPoint(runtime, points, name, at, c.triggerSize);
    point(runtime, points, NPC::kLB, c.lb);
    point(runtime, points, NPC::kRB, c.rb);
    for (const auto& [name, at] : {std::pair{NPC::kLeftBoundry, c.lb}, {NPC::kRightBoundry, c.rb}}) {
        BoxCollider& wall = point(runtime, points, name, at).addComponent<BoxCollider>();
        wall.size = c.boundarySize;
        wall.center = {0, c.boundarySize.y / 2, 0};
    }
    store.detect.DefaultclientPos = Ref<GameObject>(point(runtime, points, "DefaultClientPos", c.defaultShopping));

    GameObject& line = runtime.createObject("WaitingQueue", &root);
    WaitingQueue& queue = line.addComponent<WaitingQueue>();
    for (size_t i = 0; i < c.queuePlaces.size(); ++i)
        queue.CheckOutPoints.emplace_back(point(runtime, line, "Place " + std::to_string(i + 1), c.queuePlaces[i]));
    queue.EntrancePoints = Ref<GameObject>(point(runtime, line, "Entrance", c.queueEntrance));

    std::vector<Ref<GameObject>> templates;
    for (int i = 0; i < static_cast<int>(store.content.characters.looks.size()); ++i)
        templates.emplace_back(buildCharacter(store, i));

    GameObject& spawnerObject = runtime.createObject("NPCSpawner", &root);
    NPCSpawner& spawner = spawnerObject.addComponent<NPCSpawner>();
    spawner.Npc = templates;
    spawner.SpawnCounter = c.spawnCounter;
    spawner.NextCustomer = c.nextCustomer;
    for (size_t i = 0; i < c.spawnPoints.size(); ++i)
        spawner.S_Point.emplace_back(point(runtime, spawnerObject, "S_Point " + std::to_string(i + 1),
                                           c.spawnPoints[i].at, c.spawnPoints[i].facing));
    spawner.currentCheckOut = Ref<GameObject>(point(runtime, spawnerObject, "CurrentCheckOut", c.currentCheckOut));
    for (size_t i = 0; i < c.checkOutPos.size(); ++i) {
        GameObject& place = runtime.createObject("CheckOutPos " + std::to_string(i + 1), &spawnerObject);
        place.transform().setLocalPosition(c.checkOutPos[i]);
        spawner.CheckOutPos.emplace_back(place);
    }
    spawner.CustomerParents = Ref<GameObject>(runtime.createObject("CustomerParents", &root));

    GameObject& crowdObject = runtime.createObject("Crowd", &root);
    Crowd& crowd = crowdObject.addComponent<Crowd>();
    crowd.Npc = templates;
    crowd.SpawnCounter = c.crowdCounter;
    crowd.NextCustomer = c.crowdNext;
    crowd.Left = Ref<GameObject>(point(runtime, crowdObject, "Left", c.crowdLeft.at, c.crowdLeft.facing));
    crowd.right = Ref<GameObject>(point(runtime, crowdObject, "right", c.crowdRight.at, c.crowdRight.facing));
    crowd.CrowdParent = Ref<GameObject>(runtime.createObject("CrowdParent", &root));
}

}  // namespace cardgame
