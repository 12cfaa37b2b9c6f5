#include "platform/client/ClientRoomScene.h"

#include <string>

#include "platform/render/Interior.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Sky.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"

namespace cardgame::client {

namespace {

// The room, in metres: X across, Z from the back wall (-) to the shop front on the street (+).
constexpr float kWidth = 12, kDepth = 10, kHeight = 3.2f, kWall = 0.2f;
constexpr Vec4 kWallPaint{0.94f, 0.89f, 0.80f, 1};
constexpr Vec4 kTrim{0.30f, 0.22f, 0.16f, 1};
constexpr Vec4 kFrame{0.22f, 0.24f, 0.26f, 1};
constexpr Vec4 kLampWarm{1, 0.88f, 0.72f, 1};
const char* const kSets[] = {"crimson", "azure", "verdant", "amber", "violet", "frost"};

struct Surface {
    Vec4 colour{1, 1, 1, 1};
    const char* texture = "";
    float tile = 0;
    float gloss = 0;
};

GameObject& box(Runtime& runtime, GameObject& parent, const std::string& name, Vec3 centre, Vec3 size,
                const Surface& surface, MeshShape shape = MeshShape::Box) {
    GameObject& object = runtime.createObject(name, &parent);
    object.transform().setLocalPosition(centre);
    object.transform().setLocalScale(size);
    MeshRenderer& mesh = object.addComponent<MeshRenderer>(shape, surface.colour);
    mesh.texture = surface.texture;
    mesh.tileSize = surface.tile;
    mesh.gloss = surface.gloss;
    return object;
}

GameObject& group(Runtime& runtime, GameObject& parent, const std::string& name, Vec3 position,
                  float yaw = 0) {
    GameObject& object = runtime.createObject(name, &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles({0, yaw, 0});
    return object;
}

// A wall along X (facing Z) or along Z (facing X) from `from` to `to` on the floor, `height` tall,
// starting `base` above the floor.
void wall(Runtime& runtime, GameObject& parent, const std::string& name, Vec3 from, Vec3 to, float base,
          float height, Vec4 paint = kWallPaint) {
    const Vec3 centre = (from + to) * 0.5f + Vec3(0, base + height / 2, 0);
    const Vec3 span = glm::abs(to - from);
    const Vec3 size(span.x > 0 ? span.x : kWall, height, span.z > 0 ? span.z : kWall);
    box(runtime, parent, name, centre, size, {paint, "painted wall", 2.0f});
}

// A soft shadow on the floor under something standing on it, a little larger than its footprint.
void floorShadow(Runtime& runtime, GameObject& parent, Vec3 centre, Vec2 footprint) {
    box(runtime, parent, "Shadow", {centre.x, 0.003f, centre.z}, {footprint.x * 1.5f, 1, footprint.y * 1.5f},
        {{1, 1, 1, 1}, "soft shadow"}, MeshShape::Plane);
}

// A sealed carton of packs with four packs standing open in its top, its print toward -Z.
void packCarton(Runtime& runtime, GameObject& parent, const std::string& name, Vec3 position, float yaw,
                const char* set) {
    GameObject& carton = group(runtime, parent, name, position, yaw);
    const Vec3 size(0.3f, 0.14f, 0.2f);
    box(runtime, carton, "Carton", {0, size.y / 2, 0}, size, {{1, 1, 1, 1}, "", 0, 0.15f})
        .getComponent<MeshRenderer>()
        ->texture = std::string("pack box ") + set;
    for (int i = 0; i < 4; ++i) {
        GameObject& pack =
            box(runtime, carton, "Pack", {-0.105f + 0.07f * static_cast<float>(i), size.y + 0.015f, -0.03f},
                {0.062f, 0.11f, 0.012f}, {{1, 1, 1, 1}, "", 0, 0.7f});
        pack.getComponent<MeshRenderer>()->texture = std::string("card pack ") + set;
        pack.transform().setLocalEulerAngles({-8.0f + 4.0f * static_cast<float>(i % 2), 0, 0});
    }
}

// A price tag on a shelf's front edge: a white card with the price in dark print.
void priceTag(Runtime& runtime, GameObject& parent, Vec3 position, float yaw, const std::string& price) {
    GameObject& tag = group(runtime, parent, "PriceTag", position, yaw);
    box(runtime, tag, "Card", {0, 0, 0}, {0.16f, 0.07f, 0.005f}, {{0.98f, 0.97f, 0.92f, 1}});
    GameObject& label = runtime.createObject("Price", &tag);
    label.transform().setLocalPosition({0, 0, -0.004f});
    Text3D& text = label.addComponent<Text3D>();
    text.text = price;
    text.size = 0.05f;
    text.colour = {0.08f, 0.08f, 0.1f, 1};
}

// A shelf unit against a wall, its open side toward -Z: metal uprights, a back board, wooden shelves,
// a carton on each place with its price.
void shelfUnit(Runtime& runtime, GameObject& parent, const std::string& name, Vec3 position, float yaw,
               int bays, int& setIndex) {
    GameObject& unit = group(runtime, parent, name, position, yaw);
    const float bay = 1.4f, depth = 0.45f, height = 2.0f, width = bay * static_cast<float>(bays);
    const Surface metal{{0.55f, 0.57f, 0.6f, 1}, "metal", 1.0f, 0.5f};
    const Surface wood{{1, 1, 1, 1}, "shelf wood", 1.2f, 0.1f};
    floorShadow(runtime, unit, {0, 0, 0}, {width, depth});
    box(runtime, unit, "Back", {0, height / 2, depth / 2 - 0.02f}, {width, height, 0.03f},
        {{0.85f, 0.86f, 0.88f, 1}, "metal", 1.0f});
    for (int i = 0; i <= bays; ++i)
        box(runtime, unit, "Upright", {-width / 2 + bay * static_cast<float>(i), height / 2, 0},
            {0.05f, height, depth}, metal);
    const float levels[] = {0.12f, 0.62f, 1.12f, 1.62f};
    for (float y : levels) {
        box(runtime, unit, "Shelf", {0, y - 0.02f, 0}, {width, 0.04f, depth}, wood);
        if (y > 1.5f) continue;  // the top shelf holds no stock, only what is out of reach
        for (int b = 0; b < bays; ++b)
            for (int k = 0; k < 4; ++k) {
                const float x =
                    -width / 2 + bay * static_cast<float>(b) + 0.2f + 0.335f * static_cast<float>(k);
                const char* set = kSets[setIndex % std::size(kSets)];
                packCarton(runtime, unit, "Product " + std::to_string(setIndex++), {x, y, -0.02f}, 0, set);
                if (k % 2 == 0)
                    priceTag(runtime, unit, {x + 0.17f, y - 0.03f, -depth / 2 - 0.005f}, 0,
                             k == 0 ? "$4.99" : "$12.50");
            }
    }
}

void ceilingLamp(Runtime& runtime, GameObject& parent, Vec3 at) {
    GameObject& lamp = group(runtime, parent, "Lamp", at);
    // The fixture: a rim around a glowing diffuser, just under the ceiling.
    box(runtime, lamp, "Rim", {0, -0.03f, 0}, {0.64f, 0.06f, 0.64f}, {{0.9f, 0.9f, 0.9f, 1}, "", 0, 0.3f},
        MeshShape::Cylinder);
    GameObject& diffuser = box(runtime, lamp, "Diffuser", {0, -0.065f, 0}, {0.56f, 0.02f, 0.56f},
                               {{1, 1, 1, 1}}, MeshShape::Cylinder);
    diffuser.getComponent<MeshRenderer>()->emission = Vec3(kLampWarm) * 0.95f;
    GameObject& bulb = runtime.createObject("Light", &lamp);
    bulb.transform().setLocalPosition({0, -0.3f, 0});
    bulb.addComponent<Light>(LightKind::Point, kLampWarm, 1.2f, 5.0f);
}

void buildStreet(Runtime& runtime) {
    GameObject& street = runtime.createObject("Street");
    box(runtime, street, "Pavement", {0, -0.06f, kDepth / 2 + 2.5f}, {60, 0.1f, 5},
        {{1, 1, 1, 1}, "pavement", 1.6f});
    box(runtime, street, "Kerb", {0, -0.1f, kDepth / 2 + 5.05f}, {60, 0.16f, 0.2f}, {{0.7f, 0.7f, 0.68f, 1}});
    box(runtime, street, "Road", {0, -0.2f, kDepth / 2 + 10}, {60, 0.1f, 10},
        {{1, 1, 1, 1}, "asphalt", 3.0f});
    for (int i = 0; i < 12; ++i)
        box(runtime, street, "RoadLine", {-22.0f + 4.0f * static_cast<float>(i), -0.145f, kDepth / 2 + 10},
            {2, 0.01f, 0.15f}, {{0.95f, 0.93f, 0.85f, 1}});
    box(runtime, street, "Houses", {0, 2.8f, kDepth / 2 + 19}, {60, 6, 1},
        {{1, 1, 1, 1}, "building facade", 3.0f});
    box(runtime, street, "FarPavement", {0, -0.12f, kDepth / 2 + 17}, {60, 0.1f, 4},
        {{1, 1, 1, 1}, "pavement", 1.6f});
    box(runtime, street, "Neighbour", {-kWidth / 2 - 4.1f, 4, 0}, {8, 8, kDepth + 0.4f},
        {{1, 1, 1, 1}, "brick wall", 2.4f});
    floorShadow(runtime, street, {kWidth / 2 - 1.5f, 0, kDepth / 2 + 1.2f}, {0.55f, 0.55f});
    box(runtime, street, "Bin", {kWidth / 2 - 1.5f, 0.45f, kDepth / 2 + 1.2f}, {0.55f, 0.9f, 0.55f},
        {{0.3f, 0.42f, 0.32f, 1}, "bin", 0, 0.3f}, MeshShape::Cylinder);
}

void buildShop(Runtime& runtime) {
    GameObject& shop = runtime.createObject("Shop");
    const float w = kWidth / 2, d = kDepth / 2, h = kHeight;
    box(runtime, shop, "Floor", {0, -0.05f, 0}, {kWidth, 0.1f, kDepth},
        {{0.92f, 0.9f, 0.88f, 1}, "wood floor", 2.4f, 0.15f});
    box(runtime, shop, "Ceiling", {0, h + 0.05f, 0}, {kWidth, 0.1f, kDepth},
        {{1, 1, 1, 1}, "ceiling panel", 0.6f});
    wall(runtime, shop, "BackWall", {-w, 0, -d - kWall / 2}, {w, 0, -d - kWall / 2}, 0, h);
    wall(runtime, shop, "LeftWall", {-w - kWall / 2, 0, -d}, {-w - kWall / 2, 0, d}, 0, h);
    // The wall behind the main shelves in a colour of its own.
    wall(runtime, shop, "RightWall", {w + kWall / 2, 0, -d}, {w + kWall / 2, 0, d}, 0, h,
         {0.62f, 0.76f, 0.78f, 1});

    // The shop front: a wide window on the left, a glazed door on the right, wall between and above.
    const float sill = 0.7f, head = 2.6f, windowFrom = -w + 0.6f, windowTo = 0.6f, doorFrom = 2.2f,
                doorTo = 3.6f;
    const float z = d + kWall / 2;
    wall(runtime, shop, "FrontLeft", {-w, 0, z}, {windowFrom, 0, z}, 0, h);
    wall(runtime, shop, "FrontMiddle", {windowTo, 0, z}, {doorFrom, 0, z}, 0, h);
    wall(runtime, shop, "FrontRight", {doorTo, 0, z}, {w, 0, z}, 0, h);
    wall(runtime, shop, "UnderWindow", {windowFrom, 0, z}, {windowTo, 0, z}, 0, sill);
    wall(runtime, shop, "OverWindow", {windowFrom, 0, z}, {windowTo, 0, z}, head, h - head);
    wall(runtime, shop, "OverDoor", {doorFrom, 0, z}, {doorTo, 0, z}, 2.3f, h - 2.3f);
    const Surface frame{kFrame, "metal", 1.0f, 0.4f};
    const Surface glass{{1, 1, 1, 1}, "shop window glass", 0, 0.9f};
    const float windowWidth = windowTo - windowFrom, windowMid = (windowFrom + windowTo) / 2;
    box(runtime, shop, "WindowGlass", {windowMid, (sill + head) / 2, z}, {windowWidth, head - sill, 0.02f},
        glass);
    box(runtime, shop, "WindowSill", {windowMid, sill + 0.02f, z - 0.14f}, {windowWidth + 0.1f, 0.04f, 0.16f},
        {kTrim, "shelf wood", 1.0f, 0.2f});
    for (float x : {windowFrom + 0.03f, windowMid, windowTo - 0.03f})
        box(runtime, shop, "Mullion", {x, (sill + head) / 2, z}, {0.06f, head - sill, 0.08f}, frame);
    box(runtime, shop, "Transom", {windowMid, head - 0.03f, z}, {windowWidth, 0.06f, 0.08f}, frame);
    box(runtime, shop, "DoorGlass", {(doorFrom + doorTo) / 2, 1.15f, z}, {doorTo - doorFrom, 2.3f, 0.02f},
        glass);
    box(runtime, shop, "DoorFrame", {(doorFrom + doorTo) / 2, 1.15f, z}, {0.06f, 2.3f, 0.08f}, frame);

    // Skirting along the walls' feet.
    const Surface skirting{kTrim, "shelf wood", 1.0f, 0.2f};
    box(runtime, shop, "SkirtingBack", {0, 0.06f, -d + 0.01f}, {kWidth, 0.12f, 0.02f}, skirting);
    box(runtime, shop, "SkirtingLeft", {-w + 0.01f, 0.06f, 0}, {0.02f, 0.12f, kDepth}, skirting);
    box(runtime, shop, "SkirtingRight", {w - 0.01f, 0.06f, 0}, {0.02f, 0.12f, kDepth}, skirting);

    for (float x : {-3.0f, 3.0f})
        for (float zl : {-2.5f, 2.0f}) ceilingLamp(runtime, shop, {x, h, zl});

    int set = 0;
    shelfUnit(runtime, shop, "RightShelves", {w - 0.25f, 0, -1.2f}, 90, 3, set);
    shelfUnit(runtime, shop, "BackShelves", {-2.4f, 0, -d + 0.25f}, 180, 2, set);

    // The counter by the door, with the till and a few cartons by it; one is outlined, as an aimed-at
    // product is.
    GameObject& counter = group(runtime, shop, "Counter", {3.2f, 0, 1.6f});
    floorShadow(runtime, counter, {0, 0, 0}, {2.4f, 0.7f});
    box(runtime, counter, "Body", {0, 0.47f, 0}, {2.4f, 0.94f, 0.7f},
        {{0.75f, 0.55f, 0.38f, 1}, "shelf wood", 1.2f, 0.1f});
    box(runtime, counter, "Top", {0, 0.96f, 0}, {2.5f, 0.04f, 0.8f}, {{0.25f, 0.27f, 0.3f, 1}, "", 0, 0.6f});
    box(runtime, counter, "Till", {0.6f, 1.1f, 0.1f}, {0.4f, 0.24f, 0.35f},
        {{0.15f, 0.16f, 0.18f, 1}, "", 0, 0.5f});
    box(runtime, counter, "TillScreen", {0.6f, 1.3f, 0.2f}, {0.3f, 0.18f, 0.02f}, {{0.1f, 0.1f, 0.12f, 1}})
        .getComponent<MeshRenderer>()
        ->emission = {0.1f, 0.35f, 0.4f};
    packCarton(runtime, counter, "CounterProduct", {-0.6f, 0.98f, -0.05f}, -20, "frost");
    packCarton(runtime, counter, "AimedProduct", {-0.2f, 0.98f, -0.05f}, 10, "crimson");
    runtime.findByName("AimedProduct")->addComponent<Outline>(Vec4(1, 0.85f, 0.1f, 1), 4);

    // A display table in the middle of the floor.
    GameObject& table = group(runtime, shop, "Table", {-1.6f, 0, 0.6f}, 15);
    floorShadow(runtime, table, {0, 0, 0}, {1.6f, 0.9f});
    box(runtime, table, "Top", {0, 0.76f, 0}, {1.6f, 0.05f, 0.9f}, {{1, 1, 1, 1}, "shelf wood", 1.2f, 0.25f});
    for (float x : {-0.7f, 0.7f})
        for (float zl : {-0.35f, 0.35f})
            box(runtime, table, "Leg", {x, 0.37f, zl}, {0.06f, 0.74f, 0.06f},
                {{0.2f, 0.2f, 0.22f, 1}, "metal", 1.0f, 0.4f});
    for (int i = 0; i < 3; ++i)
        packCarton(runtime, table, "TableProduct", {-0.45f + 0.45f * static_cast<float>(i), 0.785f, 0}, 0,
                   kSets[i + 2]);
    // A spot picks the new set out.
    GameObject& spot = runtime.createObject("TableSpot", &table);
    spot.transform().setLocalPosition({0, h - 0.1f, 0});
    spot.transform().setLocalEulerAngles({90, 0, 0});
    Light& beam = spot.addComponent<Light>(LightKind::Spot, Vec4(1, 0.95f, 0.85f, 1), 1.0f, 4.5f);
    beam.spotAngle = 45;
    GameObject& sign = runtime.createObject("TableSign", &table);
    sign.transform().setLocalPosition({0, 1.15f, 0.3f});
    Text3D& offer = sign.addComponent<Text3D>();
    offer.text = "New set!";
    offer.size = 0.16f;
    offer.colour = {1, 0.85f, 0.2f, 1};

    // A framed card on the wall between the window and the door.
    GameObject& poster = group(runtime, shop, "Poster", {1.4f, 1.65f, d - 0.02f});
    box(runtime, poster, "Frame", {0, 0, 0.01f}, {0.9f, 1.2f, 0.02f}, {kTrim, "shelf wood", 0, 0.3f});
    GameObject& card = box(runtime, poster, "Card", {0, 0, -0.001f}, {1.1f, 1, 1.0f},
                           {{1, 1, 1, 1}, "card 7"}, MeshShape::Plane);
    card.transform().setLocalEulerAngles({-90, 0, 0});

    // Interior: the room's inside, where the roof keeps the sun out and the lamps light it.
    GameObject& inside = runtime.createObject("Interior", &shop);
    inside.transform().setPosition({0, h / 2, 0});
    inside.addComponent<Interior>().size = {kWidth, h, kDepth};
}

void buildHud(Runtime& runtime) {
    GameObject& root = runtime.createObject("Canvas");
    root.addComponent<Canvas>().referenceResolution = {1280, 720};
    root.addComponent<RectTransform>();
    GameObject& aim = runtime.createObject("Crosshair", &root);
    aim.addComponent<RectTransform>().pinTo({0.5f, 0.5f}, {0, 0}, {28, 28});
    Image& mark = aim.addComponent<Image>();
    mark.sprite = "crosshair";
    mark.raycastTarget = false;

    GameObject& cash = runtime.createObject("Cash", &root);
    cash.addComponent<RectTransform>().pinTo({0, 1}, {20, -20}, {220, 56});
    cash.addComponent<Image>().colour = {0.05f, 0.07f, 0.12f, 0.65f};
    GameObject& amount = runtime.createObject("Amount", &cash);
    amount.addComponent<RectTransform>().stretchToParent();
    Text& text = amount.addComponent<Text>();
    text.text = "$ 125.00";
    text.fontSize = 32;
    text.colour = {1, 1, 1, 1};
    text.alignment = TextAlign::MiddleCenter;
    text.raycastTarget = false;
}

void buildRoom(Runtime& runtime, bool closeUp) {
    GameObject& camera = runtime.createObject("Main Camera");
    camera.setTag(Camera::kMainTag);
    camera.addComponent<Camera>();
    if (closeUp) {
        camera.transform().setPosition({4.2f, 1.6f, -1.2f});
        camera.transform().lookAt({5.6f, 0.95f, -1.75f});
    } else {
        camera.transform().setPosition({-4.6f, 1.65f, -3.8f});
        camera.transform().lookAt({1.5f, 1.0f, 2.2f});
    }

    GameObject& sun = runtime.createObject("Sun");
    sun.transform().setEulerAngles({45, 150, 0});
    sun.addComponent<Light>().colour = {1, 0.96f, 0.88f, 1};
    runtime.createObject("Sky").addComponent<Sky>(
        SkyMaterial::blended("sky day", "sky sunset", 0.15f, "Afternoon"));

    buildShop(runtime);
    buildStreet(runtime);
    buildHud(runtime);
    // Close up, the crosshair rests on a carton on the shelf, which lights up as an aimed-at one does.
    if (closeUp) runtime.findByName("Product 5")->addComponent<Outline>(Vec4(1, 0.85f, 0.1f, 1), 4);
}

}  // namespace

void buildRoomScene(Runtime& runtime) {
    buildRoom(runtime, false);
}

void buildRoomCloseUpScene(Runtime& runtime) {
    buildRoom(runtime, true);
}

void addRoomScene(Runtime& runtime) {
    runtime.sceneList().add(kRoomSceneIndex, "Client room", buildRoomScene);
    runtime.sceneList().add(kRoomCloseUpIndex, "Client room, close up", buildRoomCloseUpScene);
}

}  // namespace cardgame::client
