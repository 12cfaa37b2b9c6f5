#include "scenes/store/Shelves.h"

#include <cstdio>
#include <set>
#include <utility>

#include "platform/nav/NavObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/store/Highlight.h"
#include "scenes/store/ProductModel.h"
#include "scenes/store/StoreContext.h"
#include "store/Catalogue.h"
#include "store/ClientPos.h"
#include "store/DetectCollision.h"
#include "store/ObjectSpawnCheck.h"
#include "store/Placement.h"
#include "store/Shelf.h"

namespace cardgame {

namespace {

constexpr float kBoard = 0.03f;     // thickness of a slot board; its top is the slot's floor
constexpr float kHeadroom = 0.06f;  // above a unit, below the next board
constexpr float kPlinth = 0.08f;    // the base under the lowest board

std::string metres(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

ShelfKind readKind(const ContentNode& node, std::string name, const ProductLook& unit) {
    node.allow({"size", "levels", "columns", "rows", "colour", "boardColour"});
    ShelfKind k;
    k.name = std::move(name);
    k.size = node.vec3("size", 0.3f, 5);
    k.columns = node.integer("columns", 1, 20);
    k.rows = node.integer("rows", 1, 6);
    k.colour = node.colour("colour");
    k.boardColour = node.colour("boardColour");
    const float innerWidth = k.size.x - 2 * ShelvesContent::kSideThickness;
    const float innerDepth = k.size.z - ShelvesContent::kBackThickness;
    if (innerWidth / static_cast<float>(k.columns) < unit.size.x)
        node["columns"].fail(std::to_string(k.columns) +
                             " units of the catalogue's width do not fit across the shelf");
    if (innerDepth / static_cast<float>(k.rows) < unit.size.z)
        node["rows"].fail(std::to_string(k.rows) +
                          " units of the catalogue's depth do not fit in the shelf's depth");
    const float room = unit.size.y + kHeadroom + kBoard;  // a unit and its headroom, under a board
    for (const ContentNode& level : node.list("levels", 1, 8)) {
        const float y = level.asFloat(0, k.size.y);
        const float lowest = k.levels.empty() ? kPlinth + kBoard : k.levels.back() + room;
        if (y < lowest)
            level.fail("must be at least " + metres(lowest) +
                       (k.levels.empty() ? ": the lowest board rests on the shelf's base"
                                         : ": a unit stands on the board below, boards from the bottom up"));
        if (y + room > k.size.y) level.fail("leaves no room for a unit under the shelf's top");
        k.levels.push_back(y);
    }
    return k;
}

MeshRenderer& part(Runtime& runtime, GameObject& parent, std::string name, Vec3 at, Vec3 size, Vec4 colour,
                   std::string texture = {}) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(at);
    object.transform().setLocalScale(size);
    MeshRenderer& mesh = object.addComponent<MeshRenderer>(MeshShape::Box, colour);
    mesh.texture = std::move(texture);
    return mesh;
}

// The frame is solid whether or not the shelf is locked (its own collider off): a preview or a box
// meets a stocked shelf as it meets an empty one. The aim looks past it.
void buildFrame(Runtime& runtime, GameObject& body, const ShelfKind& kind) {
    const Vec3 s = kind.size;
    const float side = ShelvesContent::kSideThickness, back = ShelvesContent::kBackThickness;
    GameObject& frame = runtime.createObject("Frame", &body);
    const auto solid = [&](std::string name, Vec3 at, Vec3 size, Vec4 colour) {
        part(runtime, frame, std::move(name), at, size, colour).gameObject().addComponent<BoxCollider>().layer =
            Shelf::kFrameLayer;
    };
    solid("Back", {0, s.y / 2, -s.z / 2 + back / 2}, {s.x, s.y, back}, kind.colour);
    solid("LeftSide", {s.x / 2 - side / 2, s.y / 2, 0}, {side, s.y, s.z}, kind.colour);
    solid("RightSide", {-s.x / 2 + side / 2, s.y / 2, 0}, {side, s.y, s.z}, kind.colour);
    solid("Top", {0, s.y - kBoard / 2, 0}, {s.x - 2 * side, kBoard, s.z}, kind.colour);
    solid("Plinth", {0, kPlinth / 2, 0}, {s.x - 2 * side, kPlinth, s.z}, kind.colour * 0.8f);
}

struct Slot {
    Placement* placement;
    GameObject* object;
};

Slot buildSlot(StoreContext& store, GameObject& body, GameObject& root, const ShelfKind& kind, int index,
               ClientPos& point) {
    Runtime& runtime = store.runtime;
    const ShelvesContent& shelves = store.content.shelves;
    const ProductLook& unit = store.content.catalogue.unit;
    const Vec3 s = kind.size;
    const float innerWidth = s.x - 2 * ShelvesContent::kSideThickness;
    const float innerDepth = s.z - ShelvesContent::kBackThickness;
    const float centreZ = ShelvesContent::kBackThickness / 2;  // of the depth in front of the back panel
    const float level = kind.levels[static_cast<size_t>(index)];
    const float next = static_cast<size_t>(index) + 1 < kind.levels.size()
                           ? kind.levels[static_cast<size_t>(index) + 1] - kBoard
                           : s.y - kBoard;

    GameObject& row = runtime.createObject("Slot " + std::to_string(index + 1), &body);
    row.transform().setLocalPosition({0, level, 0});

    // The slot comes first: a price label finds its slot as its parent's first child.
    GameObject& slotObject = runtime.createObject("Placement", &row);
    slotObject.setTag(DetectCollision::kPlacement);
    slotObject.transform().setLocalPosition({0, 0, centreZ});
    BoxCollider& volume = slotObject.addComponent<BoxCollider>();
    volume.size = {innerWidth, next - level, innerDepth};
    volume.center = {0, (next - level) / 2, 0};
    Placement& slot = slotObject.addComponent<Placement>();

    GameObject& label = runtime.createObject("PriceLable", &row);
    label.setTag(DetectCollision::kPriceLable);
    // It hangs from the board's front edge and faces the aisle: its forward looks into the shelf.
    label.transform().setLocalPosition({0, -shelves.plate.y / 2 + 0.005f, s.z / 2 + 0.012f});
    label.transform().setLocalEulerAngles({0, 180, 0});
    BoxCollider& labelCollider = label.addComponent<BoxCollider>();
    labelCollider.size = {shelves.plate.x, shelves.plate.y, 0.02f};
    Text3D& price = label.addComponent<Text3D>();
    price.text = "$00";
    price.size = shelves.textSize;
    price.colour = shelves.textColour;
    part(runtime, label, "Plate", {0, 0, 0.006f}, {shelves.plate.x, shelves.plate.y, 0.008f},
         shelves.plateColour);

    MeshRenderer& indicator = part(runtime, row, "Indicator", {0, 0.006f, centreZ},
                                   {innerWidth, 0.01f, innerDepth}, {0, 1, 0, 0.5f});
    indicator.Hide();

    // Filled front row first, each row from the aisle's left (+X, seen from the front) to its right.
    GameObject& markers = runtime.createObject("Markers", &row);
    markers.transform().setLocalPosition({0, 0, centreZ});
    const float pitchX = innerWidth / static_cast<float>(kind.columns);
    const float pitchZ = innerDepth / static_cast<float>(kind.rows);
    for (int r = 0; r < kind.rows; ++r)
        for (int c = 0; c < kind.columns; ++c) {
            GameObject& marker =
                runtime.createObject("Marker " + std::to_string(r * kind.columns + c + 1), &markers);
            marker.transform().setLocalPosition({innerWidth / 2 - pitchX * (static_cast<float>(c) + 0.5f), 0,
                                                 innerDepth / 2 - pitchZ * (static_cast<float>(r) + 0.5f)});
            slot.placements.emplace_back(marker);
        }

    part(runtime, row, "Board", {0, -kBoard / 2, 0}, {innerWidth, kBoard, s.z}, kind.boardColour,
         "wood board");

    slot.mesh = Ref<MeshRenderer>(indicator);
    slot.Shelf = Ref<GameObject>(root);
    slot.PriceLable = Ref<Collider>(labelCollider);
    slot.PriceLableTxt = Ref<Text3D>(price);
    slot.clientPos = Ref<ClientPos>(point);
    slot.productScale = unit.size;
    slot.productY = unit.size.y / 2;
    slot.productRotation = Vec3(0);
    return {&slot, &slotObject};
}

// The placement preview of a kind: a translucent box of the shelf's size whose trigger stands a
// little clear of the floor, so that only what the shelf would run into turns it red; and red off
// the store's floor.
GameObject& buildPreview(Runtime& runtime, const ShelfKind& kind) {
    constexpr float kLift = 0.05f;
    const Vec3 s = kind.size;
    GameObject& preview = runtime.createTemplate("ShelfPos " + kind.name);
    BoxCollider& volume = preview.addComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = {s.x, s.y - kLift, s.z};
    volume.center = {0, kLift + (s.y - kLift) / 2, 0};
    ObjectSpawnCheck& check = preview.addComponent<ObjectSpawnCheck>();
    check.keepOnFloor = true;
    check.Mat = Ref<MeshRenderer>(part(runtime, preview, "Look", {0, s.y / 2, 0}, s, ObjectSpawnCheck::kClear));
    return preview;
}

// Fills `root` with a shelf of the kind: an authored shelf in the room, or a delivery's template.
void buildShelf(StoreContext& store, GameObject& root, const ShelfKind& kind, GameObject& preview,
                std::vector<std::vector<Slot>>& slots) {
    Runtime& runtime = store.runtime;
    const ShelvesContent& shelves = store.content.shelves;
    const Vec3 s = kind.size;

    // The body is the root's first child: the shelf's own collider encloses its slots, so the aim
    // reaches a product or a label only while the shelf is locked, its collider off.
    GameObject& body = runtime.createObject("Shelf", &root);
    body.setTag(DetectCollision::kShelf);
    BoxCollider& collider = body.addComponent<BoxCollider>();
    collider.size = s;
    collider.center = {0, s.y / 2, 0};
    makeHighlightable(body, store.content.highlight);
    body.addComponent<NavObstacle>(s, Vec3(0, s.y / 2, 0));
    Shelf& shelf = body.addComponent<Shelf>();
    shelf.t = shelves.moveSeconds;
    shelf.ShelfPos = preview;
    buildFrame(runtime, body, kind);

    // A customer faces the shelf from its shopping point: the point's parent's parent is the root.
    GameObject& points = runtime.createObject("ShoppingPoint", &root);
    GameObject& spot = runtime.createObject("ClientPos", &points);
    spot.setTag(ClientPos::kTag);
    spot.transform().setLocalPosition({0, 0, s.z / 2 + shelves.shoppingDistance});
    BoxCollider& trigger = spot.addComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {s.x, 1.8f, 0.6f};
    trigger.center = {0, 0.9f, 0};
    ClientPos& point = spot.addComponent<ClientPos>();

    std::vector<Slot>& mine = slots.emplace_back();
    for (int i = 0; i < static_cast<int>(kind.levels.size()); ++i) {
        const Slot slot = buildSlot(store, body, root, kind, i, point);
        mine.push_back(slot);
        shelf.shelfParts.emplace_back(*slot.object);
        point.ProductHolder.emplace_back(*slot.placement);
    }
}

// Units put straight into their markers' places, as a recount adopts them.
void stock(StoreContext& store, const OpeningStock& s, const Slot& slot) {
    stockSlot(store.runtime, *slot.placement, *store.catalogue.record(s.product), s.count,
              store.content.catalogue.unit);
}

}  // namespace

ShelvesContent readShelvesContent(const ContentNode& shelves, const ProductLook& unit) {
    shelves.allow({"moveSeconds", "label", "shoppingDistance", "kinds", "placed", "stock"});
    ShelvesContent c;
    c.moveSeconds = shelves.real("moveSeconds", 0.05f, 5);
    const ContentNode label = shelves.object("label");
    label.allow({"textSize", "plate", "textColour", "plateColour"});
    c.textSize = label.real("textSize", 0.01f, 0.5f);
    c.plate = label.vec2("plate", 0.02f, 1);
    c.textColour = label.colour("textColour");
    c.plateColour = label.colour("plateColour");
    c.shoppingDistance = shelves.real("shoppingDistance", 0.2f, 3);

    const ContentNode kinds = shelves.object("kinds");
    kinds.allow({Catalogue::kSmallShelf, Catalogue::kLargeShelf});
    for (std::string_view name : {Catalogue::kSmallShelf, Catalogue::kLargeShelf})
        c.kinds.push_back(readKind(kinds.object(name), std::string(name), unit));

    for (const ContentNode& node : shelves.list("placed", 1, 40)) {
        node.allow({"kind", "at", "facing"});
        PlacedShelf p;
        const std::string kind = node.text("kind");
        if (kind == Catalogue::kSmallShelf)
            p.kind = 0;
        else if (kind == Catalogue::kLargeShelf)
            p.kind = 1;
        else
            node["kind"].fail("must be \"Small_Shelf\" or \"Large_Shelf\", found \"" + kind + "\"");
        p.at = node.vec2("at", -100, 100);
        p.facing = node.real("facing", -360, 360);
        c.placed.push_back(p);
    }

    std::set<std::pair<int, int>> stocked;
    for (const ContentNode& node : shelves.list("stock")) {
        node.allow({"shelf", "slot", "product", "count"});
        OpeningStock s;
        s.shelf = node.integer("shelf", 0, static_cast<int>(c.placed.size()) - 1);
        const ShelfKind& kind = c.kinds[static_cast<size_t>(c.placed[static_cast<size_t>(s.shelf)].kind)];
        s.slot = node.integer("slot", 0, static_cast<int>(kind.levels.size()) - 1);
        if (!stocked.insert({s.shelf, s.slot}).second) node["slot"].fail("is stocked twice");
        s.product = node.integer("product", Catalogue::kFirstBoxed, Catalogue::kLastBoxed);
        s.count = node.integer("count", 1, kind.capacity());
        c.stock.push_back(s);
    }
    return c;
}

void buildShelves(StoreContext& store) {
    const ShelvesContent& shelves = store.content.shelves;
    GameObject& group = store.runtime.createObject("Shelves");
    store.detect.shelfParent = group;  // placed shelves go here, at the world's origin
    std::vector<Ref<GameObject>> previews;
    for (const ShelfKind& kind : shelves.kinds) previews.emplace_back(buildPreview(store.runtime, kind));
    std::vector<std::vector<Slot>> slots;
    for (size_t i = 0; i < shelves.placed.size(); ++i) {
        const PlacedShelf& placed = shelves.placed[i];
        const ShelfKind& kind = shelves.kinds[static_cast<size_t>(placed.kind)];
        GameObject& root = store.runtime.createObject(kind.name + " " + std::to_string(i + 1), &group);
        root.transform().setLocalPosition({placed.at.x, 0, placed.at.y});
        root.transform().setLocalEulerAngles({0, placed.facing, 0});
        buildShelf(store, root, kind, *previews[static_cast<size_t>(placed.kind)], slots);
    }
    for (const OpeningStock& s : shelves.stock)
        stock(store, s, slots[static_cast<size_t>(s.shelf)][static_cast<size_t>(s.slot)]);

    // A shelf bought at the order desk is a copy of its kind's template, named as the kind.
    std::vector<std::vector<Slot>> templateSlots;
    store.deliveryTemplates.resize(store.catalogue.records().size());
    for (size_t k = 0; k < shelves.kinds.size(); ++k) {
        const ShelfKind& kind = shelves.kinds[k];
        GameObject& root = store.runtime.createTemplate(kind.name);
        buildShelf(store, root, kind, *previews[k], templateSlots);
        for (const ProductData* record : store.catalogue.records())
            if (record && record->ProductName == kind.name)
                store.deliveryTemplates[static_cast<size_t>(record->Product_ID)] = root;
    }
}

}  // namespace cardgame
