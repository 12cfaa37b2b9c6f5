#include "scenes/store/Deliveries.h"

#include <algorithm>

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/store/Highlight.h"
#include "scenes/store/ProductModel.h"
#include "scenes/store/StoreContext.h"
#include "store/Catalogue.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

constexpr int kPerLayer = 8;
constexpr Vec3 kPadding{0.06f, 0.05f, 0.06f};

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

    // The carton is a child, so its size never scales the units inside it.
    GameObject& carton = runtime.createObject("Carton", &box);
    carton.transform().setLocalPosition({0, size.y / 2, 0});
    carton.transform().setLocalScale(size);
    carton.addComponent<MeshRenderer>(MeshShape::Box, deliveries.colour).texture = "cardboard";
    GameObject& picture = runtime.createObject("Pack", &box);
    picture.transform().setLocalPosition({0, size.y / 2, size.z / 2 + 0.006f});
    picture.transform().setLocalScale({std::min(size.y * 0.9f, size.x * 0.5f) * 0.7f, size.y * 0.8f, 0.01f});
    picture.addComponent<MeshRenderer>(MeshShape::Box).texture = record.Product_Img;

    GameObject& holder = runtime.createObject("ProductHolder", &box);
    for (int k = 0; k < units; ++k)
        makeProduct(runtime, holder, record, store.content.catalogue.unit)
            .transform()
            .setLocalPosition(packing.place(k, unit));
    return box;
}

}  // namespace

DeliveriesContent readDeliveriesContent(const ContentNode& deliveries) {
    deliveries.allow({"point", "facing", "spacing", "colour", "opening"});
    DeliveriesContent c;
    c.point = deliveries.vec2("point", -100, 100);
    c.facing = deliveries.real("facing", -360, 360);
    c.spacing = deliveries.real("spacing", 0.3f, 5);
    c.colour = deliveries.colour("colour");
    for (const ContentNode& id : deliveries.list("opening", 0, 12))
        c.opening.push_back(id.asInt(Catalogue::kFirstBoxed, Catalogue::kLastBoxed));
    return c;
}

void buildDeliveries(StoreContext& store) {
    const DeliveriesContent& deliveries = store.content.deliveries;
    // The shelves' builder has put the shelf templates in already.
    store.deliveryTemplates.resize(store.catalogue.records().size());
    for (int id = Catalogue::kFirstBoxed; id <= Catalogue::kLastBoxed; ++id)
        store.deliveryTemplates[id] =
            buildBoxTemplate(store, *store.catalogue.record(id), store.catalogue.unitsPerBox(id));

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
