#include "scenes/store/Deliveries.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text3D.h"
#include "scenes/store/Highlight.h"
#include "scenes/store/ProductModel.h"
#include "scenes/store/StoreContext.h"
#include "store/CardBoardBox.h"
#include "store/Catalogue.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

constexpr int kPerLayer = 8;
constexpr Vec3 kPadding{0.06f, 0.05f, 0.06f};
constexpr float kWall = 0.012f;
constexpr float kLidOpenDegrees = 145;

int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// Units in layers of up to eight, two rows to a layer.
struct Packing {
    int layers, perLayer, rows, columns;
    Vec3 inner;

    Packing(int units, const Vec3& unit) {
        layers = ceilDiv(std::max(units, 1), kPerLayer);
        perLayer = ceilDiv(std::max(units, 1), layers);
        rows = perLayer > 1 ? 2 : 1;
        columns = ceilDiv(perLayer, rows);
        inner = {unit.x * static_cast<float>(columns), unit.y * static_cast<float>(layers),
                 unit.z * static_cast<float>(rows)};
    }
    Vec3 place(int k, const Vec3& unit) const {
        const int layer = k / perLayer, index = k % perLayer;
        const int r = index / columns, c = index % columns;
        return {-inner.x / 2 + unit.x * (static_cast<float>(c) + 0.5f),
                kPadding.y / 2 + unit.y * (static_cast<float>(layer) + 0.5f),
                -inner.z / 2 + unit.z * (static_cast<float>(r) + 0.5f)};
    }
};

// A full box of one product, kept as a template: deliveries are copies of it.
GameObject& buildBoxTemplate(StoreContext& store, ProductData& record, int units) {
    Runtime& runtime = store.runtime;
    const DeliveriesContent& deliveries = store.content.deliveries;
    const Vec3 unit = store.content.catalogue.unit.size;
    const Packing packing(units, unit);
    const Vec3 size = packing.inner + kPadding;

    GameObject& box = runtime.createTemplate("Box " + record.ProductName);
    box.setTag(DetectCollision::kBox);
    BoxCollider& collider = box.addComponent<BoxCollider>();
    collider.size = size;
    collider.center = {0, size.y / 2, 0};
    makeHighlightable(box, store.content.highlight);

    // The carton's walls are children, so their sizes never scale the units inside it; it has no
    // top but the lid, so an open box shows what is left in it.
    GameObject& carton = runtime.createObject("Carton", &box);
    const auto wall = [&](const char* name, const Vec3& at, const Vec3& scale, GameObject& parent,
                          float shade) {
        GameObject& part = runtime.createObject(name, &parent);
        part.transform().setLocalPosition(at);
        part.transform().setLocalScale(scale);
        part.addComponent<MeshRenderer>(MeshShape::Box,
                                        Vec4(Vec3(deliveries.colour) * shade, deliveries.colour.w))
            .texture = "cardboard";
    };
    wall("Bottom", {0, kWall / 2, 0}, {size.x, kWall, size.z}, carton, 0.9f);
    wall("Front", {0, size.y / 2, size.z / 2 - kWall / 2}, {size.x, size.y, kWall}, carton, 1);
    wall("Back", {0, size.y / 2, -size.z / 2 + kWall / 2}, {size.x, size.y, kWall}, carton, 1);
    wall("Left", {-size.x / 2 + kWall / 2, size.y / 2, 0}, {kWall, size.y, size.z}, carton, 0.95f);
    wall("Right", {size.x / 2 - kWall / 2, size.y / 2, 0}, {kWall, size.y, size.z}, carton, 0.95f);
    // The maker's print on the front and back: the product's pack picture, on labels a hair proud of
    // the carton, so a carried box shows it too.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& print = runtime.createObject("Print", &carton);
        print.transform().setLocalPosition({0, size.y * 0.55f, side * (size.z / 2 + 0.002f)});
        print.transform().setLocalScale({size.x * 0.6f, size.y * 0.6f, 0.003f});
        print.addComponent<MeshRenderer>(MeshShape::Box).texture =
            store.content.catalogue.unit.boxTexture + " " + record.Product_Img;
    }
    // Two flaps on the side top edges; open, they splay out to the sides and leave the view ahead clear.
    const auto flap = [&](const char* name, float side) {
        GameObject& hinge = runtime.createObject(name, &box);
        hinge.transform().setLocalPosition({side * size.x / 2, size.y, 0});
        wall("Flap", {-side * size.x / 4, kWall / 2, 0}, {size.x / 2, kWall, size.z}, hinge, 0.7f);
    };
    flap("LidLeft", -1);
    flap("LidRight", 1);
    const auto lidState = [](const char* name, float from, float to) {
        const auto track = [&](const char* target, float side) {
            return AnimTrack{target,
                             AnimProperty::LocalEulerAngles,
                             {{0, {0, 0, side * from}}, {0.35f, {0, 0, side * to}}}};
        };
        return AnimStateDef{name, 0.35f, false, 1, {track("LidLeft", 1), track("LidRight", -1)}};
    };
    box.addComponent<Animator>(
        AnimatorDefinition{{},
                           {lidState("Closed", 0, 0), lidState("Box_Open", 0, kLidOpenDegrees),
                            lidState("Box_Close", kLidOpenDegrees, 0)}});

    GameObject& holder = runtime.createObject("ProductHolder", &box);
    for (int k = 0; k < units; ++k)
        makeProduct(runtime, holder, record, store.content.catalogue.unit)
            .transform()
            .setLocalPosition(packing.place(k, unit));

    // What only a rewarded box shows: a glow round it and its countdown above it.
    GameObject& shine = runtime.createObject("ShineParticle", &box);
    shine.transform().setLocalPosition({0, size.y / 2, 0});
    shine.transform().setLocalScale(size * 1.25f);
    shine.addComponent<MeshRenderer>(MeshShape::Sphere, Vec4{1, 0.9f, 0.3f, 0.3f});
    shine.setActive(false);
    GameObject& timer = runtime.createObject("TimerTxt", &box);
    timer.transform().setLocalPosition({0, size.y + 0.2f, 0});
    Text3D& timerText = timer.addComponent<Text3D>();
    timerText.size = 0.12f;
    timerText.colour = {1, 0.95f, 0.4f, 1};
    timer.setActive(false);

    RigidBody& body = box.addComponent<RigidBody>();
    body.mass = deliveries.mass;
    CardBoardBox& cardBox = box.addComponent<CardBoardBox>();
    cardBox.t = deliveries.carrySeconds;
    cardBox.ProductHolder = holder;
    cardBox.ProductId = record.Product_ID;
    cardBox.ShineParticle = shine;
    cardBox.TimerTxt = Ref<Text3D>(timerText);
    return box;
}

}  // namespace

DeliveriesContent readDeliveriesContent(const ContentNode& deliveries) {
    deliveries.allow({"point", "facing", "spacing", "colour", "opening", "mass", "carrySeconds"});
    DeliveriesContent c;
    c.point = deliveries.vec2("point", -100, 100);
    c.facing = deliveries.real("facing", -360, 360);
    c.spacing = deliveries.real("spacing", 0.3f, 5);
    c.colour = deliveries.colour("colour");
    for (const ContentNode& id : deliveries.list("opening", 0, 12))
        c.opening.push_back(id.asInt(Catalogue::kFirstBoxed, Catalogue::kLastBoxed));
    c.mass = deliveries.real("mass", 0.1f, 100);
    c.carrySeconds = deliveries.real("carrySeconds", 0, 5);
    return c;
}

void buildDeliveries(StoreContext& store) {
    const DeliveriesContent& deliveries = store.content.deliveries;
    // The shelves' builder has put the shelf templates in already.
    store.deliveryTemplates.resize(store.catalogue.records().size());
    for (int id = Catalogue::kFirstBoxed; id <= Catalogue::kLastBoxed; ++id)
        store.deliveryTemplates[id] =
            buildBoxTemplate(store, *store.catalogue.record(id), store.catalogue.unitsPerBox(id));

    store.detect.AllObjectParent = store.runtime.createObject("AllObjectParent");

    GameObject& point = store.runtime.createObject("DeliveryPoint");
    point.transform().setPosition({deliveries.point.x, 0, deliveries.point.y});
    point.transform().setEulerAngles({0, deliveries.facing, 0});
    int number = 0;
    for (int id : deliveries.opening) {
        GameObject& box = store.runtime.instantiate(*store.deliveryTemplates[id], &point);
        box.setName("Box " + std::to_string(++number));
        box.transform().setLocalPosition({deliveries.spacing * static_cast<float>(number - 1), 0, 0});
    }
}

}  // namespace cardgame
