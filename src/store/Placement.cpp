#include "store/Placement.h"

#include <algorithm>

#include "platform/tween/TweenEngine.h"
#include "store/ClientPos.h"
#include "store/DetectCollision.h"
#include "store/Shelf.h"
#include "store/StoreProduct.h"

namespace cardgame {

void Placement::describe(TypeBuilder<Placement>& t) {
    t.name("Placement");
    t.field("detect", &Placement::detect);
    t.field("Equiped", &Placement::Equiped);
    t.field("product_ID", &Placement::product_ID);
    t.field("ProductCounter", &Placement::ProductCounter);
    t.field("placements", &Placement::placements);
    t.field("Products", &Placement::Products);
    t.field("mesh", &Placement::mesh);
    t.field("place", &Placement::place);
    t.field("Shelf", &Placement::Shelf);
    t.field("PriceLable", &Placement::PriceLable);
    t.field("PriceLableEnabled", [](const Placement& p) { return p.PriceLable && p.PriceLable->enabled(); });
    t.field("PriceLableTxt", &Placement::PriceLableTxt);
    t.field("clientPos", &Placement::clientPos);
    t.field("productScale", &Placement::productScale);
    t.field("productY", &Placement::productY);
    t.field("productRotation", &Placement::productRotation);
    t.operation("CheckStatus", &Placement::CheckStatus);
    t.operation("CheckPlace", &Placement::CheckPlace);
    t.operation("ProductPlacement", &Placement::ProductPlacement);
    t.operation("HideNotify", &Placement::HideNotify);
    t.operation("SetPrice", &Placement::SetPrice);
}

void Placement::findController() {
    detect = runtime().findObjectOfType<DetectCollision>();
}

void Placement::onEnable() {
    findController();
    CheckStatus();
}

void Placement::start() {
    findController();
    CheckStatus();
    if (detect)
        if (Ref<Collider> own = gameObject().getComponent<Collider>()) detect->AddCollider(own);
}

void Placement::CheckStatus() {
    Transform& self = transform();
    // Products that left the slot some other way (destroyed with a customer) are no longer its own.
    std::erase_if(Products, [&](const Ref<GameObject>& p) {
        return !p || p->transform().parent().get() != &gameObject();
    });
    const Ref<cardgame::Shelf> shelf = Shelf && Shelf->transform().childCount() > 0
                                           ? Shelf->transform().child(0)->getComponent<cardgame::Shelf>()
                                           : Ref<cardgame::Shelf>();
    Equiped = self.childCount() > 0;
    if (Equiped) {
        ProductCounter = self.childCount();
        const Ref<StoreProduct> first = self.child(0)->getComponent<StoreProduct>();
        product_ID = first ? first->Product_ID : 0;
        writePrice();
        if (shelf) shelf->CheckShelfStatus();
        if (PriceLable) PriceLable->setEnabled(true);
        // Adopts the products authored into the slot.
        for (GameObject* child : self.children()) {
            const Ref<GameObject> product(child);
            if (std::find(Products.begin(), Products.end(), product) != Products.end()) continue;
            Products.push_back(product);
            runtime().service<TweenEngine>().scaleTo(product, productScale, 0.1f);
        }
    } else {
        if (PriceLable) PriceLable->setEnabled(false);
        product_ID = 0;
        ProductCounter = 0;
        if (PriceLableTxt) PriceLableTxt->setText("$00");
        if (shelf) shelf->CheckShelfStatus();
    }
    if (clientPos) clientPos->CheckStatus();
    if (detect) detect->FindClientPos();
}

void Placement::CheckPlace(int produckId) {
    if (!detect) return;
    if (Equiped) {
        const bool fits = produckId == product_ID;
        SetUpOutlineProducts(fits ? Vec4{0, 1, 0, 1} : Vec4{1, 0, 0, 1}, true);
        detect->SetBoxPlaceBtn(fits);
        detect->ProductPlace(Ref<Placement>(this));
        return;
    }
    if (detect->itemcount <= 0) return;
    if (mesh) {
        mesh->colour = green;
        mesh->Show();
    }
    detect->SetBoxPlaceBtn(true);
    detect->ProductPlace(Ref<Placement>(this));
}

void Placement::writePrice() {
    if (!PriceLableTxt || !detect) return;
    if (const ProductData* record = detect->productRecord(product_ID))
        PriceLableTxt->setText("$" + std::to_string(record->Product_Price));
}

void Placement::ProductPlacement() {
    if (ProductCounter >= static_cast<int>(placements.size())) {
        if (detect && detect->placementNotify) detect->placementNotify->setActive(true);
        invoke("HideNotify", kHideNotifySeconds);
        return;
    }
    if (place || !detect || detect->BoxItems.empty()) return;
    place = true;
    const Ref<GameObject> p = detect->BoxItems.front();
    detect->BoxItems.erase(detect->BoxItems.begin());
    --detect->itemcount;
    if (!p) {
        place = false;
        return;
    }
    p->transform().setParent(placements[static_cast<size_t>(ProductCounter)]);
    Ref<Placement> self(this);
    runtime().service<TweenEngine>().moveLocalTo(p, {0, 0.15f, 0}, 0.2f).onComplete([self, p] {
        if (self) self->land(p);
    });
    if (PriceLable) PriceLable->setEnabled(true);
}

void Placement::land(const Ref<GameObject>& product) {
    TweenEngine& tweens = runtime().service<TweenEngine>();
    product->transform().setParent(&gameObject());
    tweens.moveLocalYTo(product, productY, 0.05f);
    tweens.rotateLocalTo(product, productRotation, 0.05f);
    Products.push_back(product);
    tweens.scaleTo(product, productScale, 0.1f);
    place = false;
    CheckStatus();
}

void Placement::HideNotify() {
    cancelInvoke("HideNotify");
    if (detect && detect->placementNotify) detect->placementNotify->setActive(false);
}

Ref<GameObject> Placement::takeLast(GameObject& parent) {
    if (!Equiped || Products.empty()) return {};
    const Ref<GameObject> product = Products.back();
    Products.pop_back();
    --ProductCounter;
    product->transform().setParent(&parent);
    return product;
}

int Placement::BuyProduct(GameObject& parent) {
    int result = 0;
    if (const Ref<GameObject> product = takeLast(parent)) {
        result = product_ID;
        product->setActive(false);
    }
    CheckStatus();
    return result;
}

int Placement::PikProductPlayer(GameObject& parent) {
    int result = 0;
    if (const Ref<GameObject> product = takeLast(parent)) {
        result = product_ID;
        TweenEngine& tweens = runtime().service<TweenEngine>();
        tweens.moveLocalTo(product, Vec3(0), 0.5f);
        tweens.rotateLocalTo(product, Vec3(0), 0.5f);
        if (Ref<Collider> collider = product->getComponent<Collider>()) collider->setEnabled(false);
        if (detect) detect->ItemBox = product;
    }
    CheckStatus();
    return result;
}

void Placement::SetUpOutlineProducts(const Vec4& c, bool en) {
    for (GameObject* child : transform().children())
        if (Ref<StoreProduct> product = child->getComponent<StoreProduct>()) product->OutlineSetUp(c, en);
}

// An empty slot keeps "$00": its product identifier 0 names no product for sale.
void Placement::SetPrice() {
    if (Equiped) writePrice();
}

}  // namespace cardgame
