#include "scenes/store/ProductModel.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "store/DetectCollision.h"
#include "store/Placement.h"
#include "store/StoreProduct.h"

namespace cardgame {

GameObject& makeProduct(Runtime& runtime, GameObject& parent, ProductData& record, const ProductLook& look) {
    GameObject& unit = runtime.createObject(record.ProductName, &parent);
    unit.setTag(DetectCollision::kItemBox);
    unit.transform().setLocalScale(look.size);
    MeshRenderer& box = unit.addComponent<MeshRenderer>(MeshShape::Box, look.colour);
    box.texture = look.boxTexture + " " + record.Product_Img;
    box.gloss = look.gloss;
    unit.addComponent<BoxCollider>();
    Outline& outline = unit.addComponent<Outline>();
    outline.setEnabled(false);
    StoreProduct& product = unit.addComponent<StoreProduct>();
    product.productData = &record;
    product.productOutline = Ref<Outline>(outline);

    // The picture stands a hair proud of the front face, inside the unit's outline.
    GameObject& face = runtime.createObject("Pack", &unit);
    face.transform().setLocalPosition({0, 0, 0.5f});
    face.transform().setLocalScale({0.8f, 0.9f, 0.02f});
    MeshRenderer& picture = face.addComponent<MeshRenderer>(MeshShape::Box);
    picture.texture = record.Product_Img;
    picture.gloss = look.packGloss;
    return unit;
}

void stockSlot(Runtime& runtime, Placement& slot, ProductData& record, int count, const ProductLook& look) {
    const int places = static_cast<int>(slot.placements.size());
    for (int k = 0; k < count && k < places; ++k) {
        GameObject& unit = makeProduct(runtime, slot.gameObject(), record, look);
        const Vec3 at = slot.placements[static_cast<size_t>(k)]->transform().localPosition();
        unit.transform().setLocalPosition({at.x, slot.productY, at.z});
    }
}

}  // namespace cardgame
