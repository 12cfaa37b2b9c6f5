#include "scenes/store/Room.h"

#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Interior.h"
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
                    Vec4 colour, const SurfaceLook& look = {}, MeshShape shape = MeshShape::Box) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(centre);
    object.transform().setLocalScale(size);
    MeshRenderer& mesh = object.addComponent<MeshRenderer>(shape, colour);
    mesh.texture = look.texture;
    mesh.tileSize = look.tileSize;
    mesh.gloss = look.gloss;
    return mesh;
}

// A solid block the aim stops at, tagged for it, that nobody walks through.
MeshRenderer& wall(Runtime& runtime, GameObject& parent, std::string name, Vec3 centre, Vec3 size,
                   Vec4 colour, const SurfaceLook& look) {
    MeshRenderer& mesh = block(runtime, parent, std::move(name), centre, size, colour, look);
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

SurfaceLook readSurface(const ContentNode& node) {
    node.allow({"texture", "tileSize", "gloss"});
    SurfaceLook look;
    look.texture = node["texture"].asNonEmptyText();
    look.tileSize = node.real("tileSize", 0, 20);
    look.gloss = node.real("gloss", 0, 1);
    return look;
}

void readInside(const ContentNode& room, RoomContent& c) {
    c.floorSurface = readSurface(room.object("floorSurface"));
    c.wallSurface = readSurface(room.object("wallSurface"));
    const ContentNode ceiling = room.object("ceiling");
    ceiling.allow({"colour", "surface"});
    c.ceilingColour = ceiling.colour("colour");
    c.ceilingSurface = readSurface(ceiling.object("surface"));
    const ContentNode lamps = room.object("lamps");
    lamps.allow({"columns", "rows", "colour", "intensity", "range", "glow", "size"});
    c.lampColumns = lamps.integer("columns", 1, 8);
    c.lampRows = lamps.integer("rows", 1, 8);
    c.lampColour = lamps.colour("colour");
    c.lampIntensity = lamps.real("intensity", 0, 10);
    c.lampRange = lamps.real("range", 0.5f, 50);
    c.lampGlow = lamps.real("glow", 0, 4);
    c.lampSize = lamps.real("size", 0.1f, 2);
    const ContentNode inside = room.object("interior");
    inside.allow({"sunlight", "ambientTop", "ambientBottom"});
    c.sunlight = inside.real("sunlight", 0, 1);
    c.ambientTop = inside.colour("ambientTop");
    c.ambientBottom = inside.colour("ambientBottom");
    // Each window fits in the front wall between its pier by the door and the side wall.
    const ContentNode windows = room.object("windows");
    windows.allow({"fromDoor", "width", "sill", "head", "glassColour", "frameColour"});
    const float side = (c.width - c.doorWidth) / 2 - c.wallThickness;
    c.windowFromDoor = windows.real("fromDoor", 0.2f, side - 0.5f);
    c.windowWidth = windows.real("width", 0.5f, side - c.windowFromDoor);
    c.windowSill = windows.real("sill", 0, c.wallHeight - 1);
    c.windowHead = windows.real("head", c.windowSill + 0.3f, c.wallHeight - 0.1f);
    c.glassColour = windows.colour("glassColour");
    c.frameColour = windows.colour("frameColour");
}

// A lamp just under the ceiling: a rim around a glowing diffuser, and the point light under it.
void ceilingLamp(Runtime& runtime, GameObject& parent, const RoomContent& room, Vec3 at) {
    GameObject& lamp = runtime.createObject("Lamp", &parent);
    lamp.transform().setLocalPosition(at);
    const float s = room.lampSize;
    block(runtime, lamp, "Rim", {0, -0.03f, 0}, {s, 0.06f, s}, {0.9f, 0.9f, 0.9f, 1}, {"", 0, 0.3f},
          MeshShape::Cylinder);
    block(runtime, lamp, "Diffuser", {0, -0.065f, 0}, {s * 0.88f, 0.02f, s * 0.88f}, {1, 1, 1, 1}, {},
          MeshShape::Cylinder)
        .emission = Vec3(room.lampColour) * room.lampGlow;
    GameObject& bulb = runtime.createObject("Light", &lamp);
    bulb.transform().setLocalPosition({0, -0.3f, 0});
    bulb.addComponent<Light>(LightKind::Point, room.lampColour, room.lampIntensity, room.lampRange);
}

}  // namespace

RoomContent readRoomContent(const ContentNode& room) {
    room.allow({"width", "depth", "wallHeight", "wallThickness", "door", "floorColour", "wallColour",
                "border", "street", "light", "customization", "floorSurface", "wallSurface", "ceiling",
                "lamps", "interior", "windows"});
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
    border.allow({"height", "colour", "surface"});
    c.borderSurface = readSurface(border.object("surface"));
    c.borderHeight = border.real("height", 0.02f, 0.5f);
    c.borderColour = border.colour("colour");
    const ContentNode street = room.object("street");
    street.allow({"depth", "overhang", "colour", "surface", "road", "houses"});
    c.streetSurface = readSurface(street.object("surface"));
    const ContentNode road = street.object("road");
    road.allow({"width", "colour", "surface"});
    c.roadWidth = road.real("width", 1, 50);
    c.roadColour = road.colour("colour");
    c.roadSurface = readSurface(road.object("surface"));
    const ContentNode houses = street.object("houses");
    houses.allow({"height", "colour", "surface"});
    c.housesHeight = houses.real("height", 1, 50);
    c.housesColour = houses.colour("colour");
    c.housesSurface = readSurface(houses.object("surface"));
    c.streetDepth = street.real("depth", 1, 100);
    c.streetOverhang = street.real("overhang", 0, 100);
    c.streetColour = street.colour("colour");
    const ContentNode light = room.object("light");
    light.allow({"angles"});
    c.lightAngles = light.vec3("angles");
    readCustomization(room.object("customization"), c);
    readInside(room, c);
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
    MeshRenderer& floor =
        block(runtime, shop, "Floor", {0, -kSlab / 2, 0}, {w, kSlab, d}, room.floorColour, room.floorSurface);
    floor.gameObject().setTag(DetectCollision::kFloor);
    floor.gameObject().addComponent<BoxCollider>();
    floor.gameObject().addComponent<NavSurface>();
    looks.FloorMat.emplace_back(floor);

    struct Piece {
        const char* name;
        Vec3 centre, size;
    };
    const float lintel = room.lintelHeight;
    // The front wall on each side of the door: a pier by the door, the shop window with the wall under
    // and over it, and the rest out to the side wall.
    const float pier = room.windowFromDoor, glassWidth = room.windowWidth, sill = room.windowSill,
                head = room.windowHead, outer = side - pier - glassWidth;
    const float pierX = door / 2 + pier / 2, glassX = door / 2 + pier + glassWidth / 2,
                outerX = w / 2 - outer / 2;
    const Piece walls[] = {
        {"BackWall", {0, h / 2, -d / 2}, {w, h, t}},
        {"LeftWall", {-w / 2, h / 2, 0}, {t, h, d}},
        {"RightWall", {w / 2, h / 2, 0}, {t, h, d}},
        {"FrontWallLeft", {-outerX, h / 2, d / 2}, {outer, h, t}},
        {"FrontWallRight", {outerX, h / 2, d / 2}, {outer, h, t}},
        {"DoorLintel", {0, h - lintel / 2, d / 2}, {door, lintel, t}},
        {"FrontPierLeft", {-pierX, h / 2, d / 2}, {pier, h, t}},
        {"FrontPierRight", {pierX, h / 2, d / 2}, {pier, h, t}},
        {"UnderWindowLeft", {-glassX, sill / 2, d / 2}, {glassWidth, sill, t}},
        {"UnderWindowRight", {glassX, sill / 2, d / 2}, {glassWidth, sill, t}},
        {"OverWindowLeft", {-glassX, (h + head) / 2, d / 2}, {glassWidth, h - head, t}},
        {"OverWindowRight", {glassX, (h + head) / 2, d / 2}, {glassWidth, h - head, t}},
    };
    for (const Piece& p : walls) {
        if (p.size.x <= 0 || p.size.y <= 0) continue;  // a window out to the side wall, or down to the floor
        looks.wallMat.emplace_back(wall(runtime, shop, p.name, p.centre, p.size, colour, room.wallSurface));
    }

    // The panes stop the aim and the feet as the wall does; their frames and sills are only looks.
    const SurfaceLook glass{"shop window glass", 0, 0.9f}, frame{"metal", 1, 0.4f};
    const float paneHeight = head - sill, paneY = (sill + head) / 2;
    for (float sign : {-1.0f, 1.0f}) {
        const bool left = sign < 0;
        const float x = sign * glassX;
        wall(runtime, shop, left ? "WindowLeft" : "WindowRight", {x, paneY, d / 2},
             {glassWidth, paneHeight, 0.02f}, room.glassColour, glass);
        const std::string suffix = left ? "Left" : "Right";
        block(runtime, shop, "WindowSill" + suffix, {x, sill + 0.02f, d / 2 - t / 2 - 0.07f},
              {glassWidth + 0.1f, 0.04f, 0.14f}, room.borderColour, room.borderSurface);
        for (float across : {-0.5f, 0.0f, 0.5f})
            block(runtime, shop, "Mullion" + suffix, {x + across * (glassWidth - 0.06f), paneY, d / 2},
                  {0.06f, paneHeight, t + 0.02f}, room.frameColour, frame);
        for (float y : {sill + 0.03f, head - 0.03f})
            block(runtime, shop, "Transom" + suffix, {x, y, d / 2}, {glassWidth, 0.06f, t + 0.02f},
                  room.frameColour, frame);
    }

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
        looks.WallBorderMat.emplace_back(
            block(runtime, shop, p.name, p.centre, p.size, room.borderColour, room.borderSurface));

    MeshRenderer& street =
        block(runtime, shop, "Street", {0, kStreetCentre, d / 2 + room.streetDepth / 2},
              {w + 2 * room.streetOverhang, kSlab, room.streetDepth}, room.streetColour, room.streetSurface);
    street.gameObject().addComponent<BoxCollider>();
    street.gameObject().addComponent<NavSurface>();

    // No colliders across the street: the aim out of the door reaches nothing.
    const float across = w + 2 * room.streetOverhang + 2 * room.roadWidth, roadZ = d / 2 + room.streetDepth;
    block(runtime, shop, "Road", {0, kStreetCentre - 0.1f, roadZ + room.roadWidth / 2},
          {across, kSlab, room.roadWidth}, room.roadColour, room.roadSurface);
    block(runtime, shop, "Houses", {0, room.housesHeight / 2 - 0.2f, roadZ + room.roadWidth + 0.5f},
          {across, room.housesHeight, 1}, room.housesColour, room.housesSurface);

    // The ceiling, open to nothing: the aim through the door still reaches the sky.
    block(runtime, shop, "Ceiling", {0, h + kSlab / 2, 0}, {w + t, kSlab, d + t}, room.ceilingColour,
          room.ceilingSurface);
    for (int i = 0; i < room.lampColumns; ++i)
        for (int j = 0; j < room.lampRows; ++j) {
            const float x =
                w * ((static_cast<float>(i) + 0.5f) / static_cast<float>(room.lampColumns) - 0.5f);
            const float z = d * ((static_cast<float>(j) + 0.5f) / static_cast<float>(room.lampRows) - 0.5f);
            ceilingLamp(runtime, shop, room, {x, h, z});
        }
    GameObject& insideBox = runtime.createObject("Interior", &shop);
    insideBox.transform().setLocalPosition({0, h / 2, 0});
    Interior& inside = insideBox.addComponent<Interior>();
    inside.size = {w, h, d};
    inside.sunlight = room.sunlight;
    inside.ambientTop = room.ambientTop;
    inside.ambientBottom = room.ambientBottom;

    GameObject& sun = runtime.createObject("Directional Light");
    sun.transform().setEulerAngles(room.lightAngles);
    sun.addComponent<Light>();
    runtime.createObject("Sky").addComponent<Sky>();
}

}  // namespace cardgame
