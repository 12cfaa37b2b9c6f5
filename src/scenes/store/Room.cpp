#include "scenes/store/Room.h"

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "scenes/store/StoreContext.h"

namespace cardgame {

namespace {

// Floor and street are slabs this thick. The floor's top is at height 0; the street's centre is here,
// its top a centimetre lower, so the two never fight over the same pixels at the door.
constexpr float kSlab = 0.1f;
constexpr float kStreetCentre = -0.06f;

void block(Runtime& runtime, GameObject& parent, std::string name, Vec3 centre, Vec3 size, Vec4 colour) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(centre);
    object.transform().setLocalScale(size);
    object.addComponent<MeshRenderer>(MeshShape::Box, colour);
}

}  // namespace

RoomContent readRoomContent(const ContentNode& room) {
    room.allow({"width", "depth", "wallHeight", "wallThickness", "door", "floorColour", "wallColour",
                "street", "light"});
    RoomContent c;
    c.width = room.real("width", 6, 100);
    c.depth = room.real("depth", 6, 100);
    c.wallHeight = room.real("wallHeight", 2, 10);
    c.wallThickness = room.real("wallThickness", 0.05f, 1);
    const ContentNode door = room.object("door");
    door.allow({"width", "lintelHeight"});
    c.doorWidth = door.real("width", 1, c.width - 1);
    // The opening stays tall enough to walk through.
    c.lintelHeight = door.real("lintelHeight", 0, c.wallHeight - 1.8f);
    c.floorColour = room.colour("floorColour");
    c.wallColour = room.colour("wallColour");
    const ContentNode street = room.object("street");
    street.allow({"depth", "overhang", "colour"});
    c.streetDepth = street.real("depth", 1, 100);
    c.streetOverhang = street.real("overhang", 0, 100);
    c.streetColour = street.colour("colour");
    const ContentNode light = room.object("light");
    light.allow({"angles"});
    c.lightAngles = light.vec3("angles");
    return c;
}

void buildRoom(StoreContext& store) {
    const RoomContent& room = store.content.room;
    Runtime& runtime = store.runtime;
    GameObject& shop = runtime.createObject("Store");
    const float w = room.width, d = room.depth, h = room.wallHeight, t = room.wallThickness;
    const float door = room.doorWidth, side = (w - door) / 2;
    const Vec4 wall = room.wallColour;
    block(runtime, shop, "Floor", {0, -kSlab / 2, 0}, {w, kSlab, d}, room.floorColour);
    block(runtime, shop, "BackWall", {0, h / 2, -d / 2}, {w, h, t}, wall);
    block(runtime, shop, "LeftWall", {-w / 2, h / 2, 0}, {t, h, d}, wall);
    block(runtime, shop, "RightWall", {w / 2, h / 2, 0}, {t, h, d}, wall);
    block(runtime, shop, "FrontWallLeft", {-(door + side) / 2, h / 2, d / 2}, {side, h, t}, wall);
    block(runtime, shop, "FrontWallRight", {(door + side) / 2, h / 2, d / 2}, {side, h, t}, wall);
    block(runtime, shop, "DoorLintel", {0, h - room.lintelHeight / 2, d / 2}, {door, room.lintelHeight, t},
          wall);
    block(runtime, shop, "Street", {0, kStreetCentre, d / 2 + room.streetDepth / 2},
          {w + 2 * room.streetOverhang, kSlab, room.streetDepth}, room.streetColour);

    GameObject& sun = runtime.createObject("Directional Light");
    sun.transform().setEulerAngles(room.lightAngles);
    sun.addComponent<Light>();
    runtime.createObject("Sky").addComponent<Sky>();
}

}  // namespace cardgame
