#include "scenes/store/Doors.h"

#include "platform/render/MeshRenderer.h"
#include "scenes/store/StoreContext.h"
#include "store/DoorToogle.h"

namespace cardgame {

namespace {

// One leaf: an object at its hinge, closed at (0, 0, 0), with its frame and pane reaching `side`
// (-1 or 1) along X from the hinge.
GameObject& leaf(Runtime& runtime, GameObject& doors, const char* name, const DoorsContent& c, float side,
                 const Vec3& hinge, const Vec2& size) {
    GameObject& hinged = runtime.createObject(name, &doors);
    hinged.transform().setLocalPosition(hinge);
    const float mid = side * size.x / 2, bar = 0.08f;
    struct Part {
        const char* name;
        Vec3 centre, size;
        const Vec4* colour;
    };
    const Part parts[] = {
        {"Pane", {mid, size.y / 2, 0}, {size.x - 2 * bar, size.y - 2 * bar, c.thickness / 2}, &c.glassColour},
        {"Top", {mid, size.y - bar / 2, 0}, {size.x, bar, c.thickness}, &c.frameColour},
        {"Bottom", {mid, bar * 1.5f, 0}, {size.x, bar * 3, c.thickness}, &c.frameColour},
        {"HingeSide", {side * bar / 2, size.y / 2, 0}, {bar, size.y, c.thickness}, &c.frameColour},
        {"MeetingSide", {side * (size.x - bar / 2), size.y / 2, 0}, {bar, size.y, c.thickness}, &c.colour},
    };
    for (const Part& p : parts) {
        GameObject& part = runtime.createObject(p.name, &hinged);
        part.transform().setLocalPosition(p.centre);
        part.transform().setLocalScale(p.size);
        MeshRenderer& mesh = part.addComponent<MeshRenderer>(MeshShape::Box, *p.colour);
        if (p.colour == &c.glassColour) {
            mesh.texture = "shop window glass";
            mesh.gloss = 0.9f;
        }
    }
    return hinged;
}

}  // namespace

DoorsContent readDoorsContent(const ContentNode& doors) {
    doors.allow({"colour", "frameColour", "glassColour", "thickness", "gap", "openRotation", "turnSeconds"});
    DoorsContent c;
    c.colour = doors.colour("colour");
    c.frameColour = doors.colour("frameColour");
    c.glassColour = doors.colour("glassColour");
    c.thickness = doors.real("thickness", 0.01f, 0.2f);
    c.gap = doors.real("gap", 0, 0.05f);
    c.openRotation = doors.vec3("openRotation", -180, 180);
    c.turnSeconds = doors.real("turnSeconds", 0.05f, 10);
    return c;
}

// The leaves stand in the middle of the front wall's thickness and carry no collider: they are
// open whenever anyone can walk, and the street's walkers and the aim pass the opening as before.
void buildDoors(StoreContext& store) {
    const DoorsContent& c = store.content.doors;
    const RoomContent& room = store.content.room;
    Runtime& runtime = store.runtime;
    GameObject& doors = runtime.createObject("Doors");
    doors.transform().setPosition({0, 0, room.depth / 2});
    const float half = room.doorWidth / 2, height = room.wallHeight - room.lintelHeight;
    const Vec2 size{half - 1.5f * c.gap, height - c.gap};
    GameObject& left = leaf(runtime, doors, "LeftDoor", c, 1, {-half + c.gap, 0, 0}, size);
    GameObject& right = leaf(runtime, doors, "RightDoor", c, -1, {half - c.gap, 0, 0}, size);
    DoorToogle& toogle = doors.addComponent<DoorToogle>();
    toogle.leftDoor = left;
    toogle.rightDoor = right;
    toogle.rotation = c.openRotation;
    toogle.t = c.turnSeconds;
}

}  // namespace cardgame
