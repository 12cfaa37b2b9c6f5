#include "scenes/store/Room.h"

#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "scenes/store/StoreContext.h"
#include "store/Customization.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

// Floor and street are slabs this thick. The floor's top is at height 0; the street's centre is here,
// its top a centimetre lower, so the two never fight over the same pixels at the door.
constexpr float kSlab = 0.1f;
constexpr float kStreetCentre = -0.06f;

MeshRenderer& block(Runtime& runtime, GameObject& parent, std::string name, Vec3 centre, Vec3 size,
                    Vec4 colour) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(centre);
    object.transform().setLocalScale(size);
    return object.addComponent<MeshRenderer>(MeshShape::Box, colour);
}

// A solid block the aim stops at, tagged for it, that nobody walks through.
MeshRenderer& wall(Runtime& runtime, GameObject& parent, std::string name, Vec3 centre, Vec3 size,
                   Vec4 colour) {
    MeshRenderer& mesh = block(runtime, parent, std::move(name), centre, size, colour);
    GameObject& object = mesh.gameObject();
    object.setTag(DetectCollision::kWall);
    object.addComponent<BoxCollider>();
    object.addComponent<NavObstacle>();
    return mesh;
}

std::vector<Vec4> colours(const std::vector<ContentNode>& list) {
    std::vector<Vec4> out;
    for (const ContentNode& c : list) out.push_back(c.asColour());
    return out;
}

void readCustomization(const ContentNode& node, RoomContent& c) {
    node.allow({"wallColours", "borderColours", "floorTextures"});
    c.wallColours = colours(node.list("wallColours", 1, 16));
    const std::vector<ContentNode> borders = node.list("borderColours", 1, 16);
    if (borders.size() != c.wallColours.size())
        node["borderColours"].fail("must hold one colour for each wall colour (" +
                                   std::to_string(c.wallColours.size()) + "), found " +
                                   std::to_string(borders.size()));
    c.borderColours = colours(borders);
    for (const ContentNode& name : node.list("floorTextures", 1, 16))
        c.floorTextures.push_back(name.asNonEmptyText());
}

}  // namespace

RoomContent readRoomContent(const ContentNode& room) {
    room.allow({"width", "depth", "wallHeight", "wallThickness", "door", "floorColour", "wallColour",
                "border", "street", "light", "customization"});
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
    const ContentNode border = room.object("border");
    border.allow({"height", "colour"});
    c.borderHeight = border.real("height", 0.02f, 0.5f);
    c.borderColour = border.colour("colour");
    const ContentNode street = room.object("street");
    street.allow({"depth", "overhang", "colour"});
    c.streetDepth = street.real("depth", 1, 100);
    c.streetOverhang = street.real("overhang", 0, 100);
    c.streetColour = street.colour("colour");
    const ContentNode light = room.object("light");
    light.allow({"angles"});
    c.lightAngles = light.vec3("angles");
    readCustomization(room.object("customization"), c);
    return c;
}

void buildRoom(StoreContext& store) {
    const RoomContent& room = store.content.room;
    Runtime& runtime = store.runtime;
    GameObject& shop = runtime.createObject("Store");
    Customization& looks = shop.addComponent<Customization>();
    looks.WallCol = room.wallColours;
    looks.BorderCol = room.borderColours;
    looks.FloorTex = room.floorTextures;

    const float w = room.width, d = room.depth, h = room.wallHeight, t = room.wallThickness;
    const float door = room.doorWidth, side = (w - door) / 2;
    const Vec4 colour = room.wallColour;
    MeshRenderer& floor = block(runtime, shop, "Floor", {0, -kSlab / 2, 0}, {w, kSlab, d}, room.floorColour);
    floor.gameObject().setTag(DetectCollision::kFloor);
    floor.gameObject().addComponent<BoxCollider>();
    floor.gameObject().addComponent<NavSurface>();
    looks.FloorMat.emplace_back(floor);

    struct Piece {
        const char* name;
        Vec3 centre, size;
    };
    const float lintel = room.lintelHeight;
    const Piece walls[] = {
        {"BackWall", {0, h / 2, -d / 2}, {w, h, t}},
        {"LeftWall", {-w / 2, h / 2, 0}, {t, h, d}},
        {"RightWall", {w / 2, h / 2, 0}, {t, h, d}},
        {"FrontWallLeft", {-(door + side) / 2, h / 2, d / 2}, {side, h, t}},
        {"FrontWallRight", {(door + side) / 2, h / 2, d / 2}, {side, h, t}},
        {"DoorLintel", {0, h - lintel / 2, d / 2}, {door, lintel, t}},
    };
    for (const Piece& p : walls)
        looks.wallMat.emplace_back(wall(runtime, shop, p.name, p.centre, p.size, colour));

    // Skirting on the room's side of each wall, the door's gap left open.
    const float bh = room.borderHeight, bt = 0.02f, in = t / 2 + bt / 2;
    const Piece skirting[] = {
        {"BackSkirting", {0, bh / 2, -d / 2 + in}, {w - t, bh, bt}},
        {"LeftSkirting", {-w / 2 + in, bh / 2, 0}, {bt, bh, d - t}},
        {"RightSkirting", {w / 2 - in, bh / 2, 0}, {bt, bh, d - t}},
        {"FrontSkirtingLeft", {-(door + side) / 2, bh / 2, d / 2 - in}, {side - t, bh, bt}},
        {"FrontSkirtingRight", {(door + side) / 2, bh / 2, d / 2 - in}, {side - t, bh, bt}},
    };
    for (const Piece& p : skirting)
        looks.WallBorderMat.emplace_back(block(runtime, shop, p.name, p.centre, p.size, room.borderColour));

    MeshRenderer& street = block(runtime, shop, "Street", {0, kStreetCentre, d / 2 + room.streetDepth / 2},
                                 {w + 2 * room.streetOverhang, kSlab, room.streetDepth}, room.streetColour);
    street.gameObject().addComponent<BoxCollider>();
    street.gameObject().addComponent<NavSurface>();

    GameObject& sun = runtime.createObject("Directional Light");
    sun.transform().setEulerAngles(room.lightAngles);
    sun.addComponent<Light>();
    runtime.createObject("Sky").addComponent<Sky>();
}

}  // namespace cardgame
