#include "scenes/store/Furniture.h"

#include "platform/anim/Animator.h"
#include "platform/nav/NavObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/store/Highlight.h"
#include "scenes/store/StoreContext.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

FurniturePiece readPiece(const ContentNode& node) {
    node.allow({"at", "facing", "size", "colour"});
    FurniturePiece p;
    p.at = node.vec2("at", -100, 100);
    p.facing = node.real("facing", -360, 360);
    p.size = node.vec3("size", 0.1f, 5);
    p.colour = node.colour("colour");
    return p;
}

// The piece's root, standing on the floor, solid for the aim and the body, and kept clear by walkers.
GameObject& root(Runtime& runtime, GameObject& parent, std::string name, const FurniturePiece& piece) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition({piece.at.x, 0, piece.at.y});
    object.transform().setLocalEulerAngles({0, piece.facing, 0});
    BoxCollider& collider = object.addComponent<BoxCollider>();
    collider.size = piece.size;
    collider.center = {0, piece.size.y / 2, 0};
    object.addComponent<NavObstacle>(piece.size, Vec3(0, piece.size.y / 2, 0));
    return object;
}

MeshRenderer& part(Runtime& runtime, GameObject& parent, std::string name, Vec3 at, Vec3 size, Vec4 colour,
                   MeshShape shape = MeshShape::Box) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(at);
    object.transform().setLocalScale(size);
    return object.addComponent<MeshRenderer>(shape, colour);
}

// A desk with a computer on it, the screen toward the player who stands at its front (+Z).
void buildOrderDesk(Runtime& runtime, GameObject& parent, const FurniturePiece& p) {
    GameObject& desk = root(runtime, parent, "OrderDesk", p);
    const Vec3 s = p.size;
    const Vec4 dark{0.12f, 0.13f, 0.16f, 1};
    part(runtime, desk, "Top", {0, s.y - 0.025f, 0}, {s.x, 0.05f, s.z}, p.colour);
    part(runtime, desk, "LeftPanel", {s.x / 2 - 0.03f, (s.y - 0.05f) / 2, 0}, {0.06f, s.y - 0.05f, s.z},
         p.colour * 0.85f);
    part(runtime, desk, "RightPanel", {-s.x / 2 + 0.03f, (s.y - 0.05f) / 2, 0}, {0.06f, s.y - 0.05f, s.z},
         p.colour * 0.85f);
    part(runtime, desk, "Stand", {0, s.y + 0.1f, -s.z / 4}, {0.08f, 0.2f, 0.08f}, dark);
    part(runtime, desk, "Monitor", {0, s.y + 0.38f, -s.z / 4}, {0.62f, 0.4f, 0.05f}, dark);
    part(runtime, desk, "Screen", {0, s.y + 0.38f, -s.z / 4 + 0.03f}, {0.56f, 0.34f, 0.01f},
         {0.25f, 0.55f, 0.9f, 1});
    part(runtime, desk, "Keyboard", {0, s.y + 0.015f, s.z / 6}, {0.45f, 0.03f, 0.15f}, dark);
}

// A counter with a till; the cashier stands behind it (-Z), customers in front.
void buildCounter(Runtime& runtime, GameObject& parent, const FurniturePiece& p) {
    GameObject& counter = root(runtime, parent, "CheckoutCounter", p);
    const Vec3 s = p.size;
    part(runtime, counter, "Body", {0, (s.y - 0.05f) / 2, 0}, {s.x - 0.06f, s.y - 0.05f, s.z - 0.06f},
         p.colour);
    part(runtime, counter, "Top", {0, s.y - 0.025f, 0}, {s.x, 0.05f, s.z}, {0.2f, 0.2f, 0.22f, 1});
    part(runtime, counter, "Till", {s.x / 4, s.y + 0.1f, -s.z / 6}, {0.4f, 0.2f, 0.35f},
         {0.15f, 0.15f, 0.17f, 1});
    part(runtime, counter, "TillScreen", {s.x / 4, s.y + 0.26f, -s.z / 6}, {0.3f, 0.14f, 0.03f},
         {0.3f, 0.8f, 0.5f, 1});
    part(runtime, counter, "Belt", {-s.x / 5, s.y + 0.005f, 0}, {s.x / 2, 0.01f, s.z * 0.7f},
         {0.08f, 0.08f, 0.09f, 1});
}

void buildDustbin(StoreContext& store, GameObject& parent, const FurniturePiece& p) {
    GameObject& bin = root(store.runtime, parent, "Dustbin", p);
    bin.setTag(DetectCollision::kDustbin);
    makeHighlightable(bin, store.content.highlight);
    part(store.runtime, bin, "Can", {0, p.size.y / 2, 0}, p.size, p.colour, MeshShape::Cylinder);
    part(store.runtime, bin, "Rim", {0, p.size.y, 0}, {p.size.x * 1.06f, 0.04f, p.size.z * 1.06f},
         p.colour * 0.7f, MeshShape::Cylinder);
    // A binned box drops to here, inside the can.
    GameObject& into = store.runtime.createObject("trashPos", &bin);
    into.transform().setLocalPosition({0, p.size.y * 0.5f, 0});
    store.detect.trashPos = into;
    // "Trash": the rim jumps as a box goes in, then settles.
    const Vec3 rest{0, p.size.y, 0}, up{0, p.size.y + 0.12f, 0};
    const AnimTrack still{"Rim", AnimProperty::LocalPosition, {{0, rest}, {1, rest}}};
    const AnimTrack jump{"Rim", AnimProperty::LocalPosition, {{0, rest}, {0.15f, up}, {0.5f, rest}}};
    bin.addComponent<Animator>(AnimatorDefinition{
        {},
        {AnimStateDef{"Idle", 1, true, 1, {still}}, AnimStateDef{"Trash", 0.5f, false, 1, {jump}}},
        {AnimTransition{"Trash", "Idle", {}, true}}});
}

}  // namespace

FurnitureContent readFurnitureContent(const ContentNode& furniture) {
    furniture.allow({"orderDesk", "counter", "dustbin"});
    FurnitureContent c;
    c.orderDesk = readPiece(furniture.object("orderDesk"));
    c.counter = readPiece(furniture.object("counter"));
    c.dustbin = readPiece(furniture.object("dustbin"));
    return c;
}

void buildFurniture(StoreContext& store) {
    const FurnitureContent& f = store.content.furniture;
    GameObject& group = store.runtime.createObject("Furniture");
    buildOrderDesk(store.runtime, group, f.orderDesk);
    buildCounter(store.runtime, group, f.counter);
    buildDustbin(store, group, f.dustbin);
}

}  // namespace cardgame
