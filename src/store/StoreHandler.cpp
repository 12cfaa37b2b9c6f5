#include "store/StoreHandler.h"

#include "core/GameManager.h"
#include "core/Prefs.h"
#include "store/CardBoardBox.h"
#include "store/Catalogue.h"
#include "store/DayLedger.h"
#include "store/ItemPurchase.h"

namespace cardgame {

namespace {

void play(Runtime& runtime, Ref<AudioSource> GameManager::*cue) {
    const Ref<GameManager> manager = GameManager::instance(runtime);
    if (manager && (*manager).*cue) ((*manager).*cue)->play();
}

}  // namespace

void StoreHandler::describe(TypeBuilder<StoreHandler>& t) {
    t.name("StoreHandler");
    t.field("CartTotal", &StoreHandler::CartTotal);
    t.field("CartTotalTxt", &StoreHandler::CartTotalTxt);
    t.field("Items", &StoreHandler::Items);
    t.field("ItemPurchased", &StoreHandler::ItemPurchased);
    t.field("ProductSpawnPos", &StoreHandler::ProductSpawnPos);
    t.field("RackSpawnPos", &StoreHandler::RackSpawnPos);
    t.field("NoEnoughCashPanel", &StoreHandler::NoEnoughCashPanel);
    t.field("DisableEvent", &StoreHandler::DisableEvent);
    t.operation("BuyProducts", &StoreHandler::BuyProducts);
    t.operation("ClearProducts", &StoreHandler::ClearProducts);
    t.operation("InstanciateProduct", &StoreHandler::InstanciateProduct);
    t.operation("UpdateCartCash", &StoreHandler::UpdateCartCash);
}

void StoreHandler::writeTotal() {
    if (CartTotalTxt) CartTotalTxt->setText(ItemPurchase::money(CartTotal));
}

void StoreHandler::onEnable() {
    gameManager = GameManager::instance(runtime());
    ClearProducts();
}

void StoreHandler::onDisable() {
    ClearProducts();
    DisableEvent.raise();
}

void StoreHandler::AddToCart(ItemPurchase& item) {
    if (!item.productData || deliveries() + item.amount_counter > kMaxOrderDeliveries) {
        play(runtime(), &GameManager::ErrorFx);
        return;
    }
    const size_t id = static_cast<size_t>(item.productData->Product_ID);
    if (id >= Items.size() || !Items[id]) {
        play(runtime(), &GameManager::ErrorFx);
        return;
    }
    play(runtime(), &GameManager::BtnClickFx);
    ItemPurchased.push_back(Items[id]);
    ItemQuantity.push_back(item.amount_counter);
    UpdateCartCash(item.total_price);
}

int StoreHandler::deliveries() const {
    int n = 0;
    for (int q : ItemQuantity) n += q;
    return n;
}

void StoreHandler::UpdateCartCash(int cash) {
    CartTotal += cash;
    writeTotal();
}

void StoreHandler::ClearProducts() {
    play(runtime(), &GameManager::BtnClickFx);
    ItemPurchased.clear();
    ItemQuantity.clear();
    CartTotal = 0;
    writeTotal();
}

void StoreHandler::BuyProducts() {
    if (readSetting(runtime(), keys::Cash) < CartTotal) {
        play(runtime(), &GameManager::ErrorFx);
        if (NoEnoughCashPanel) NoEnoughCashPanel->setActive(true);
        return;
    }
    play(runtime(), &GameManager::BtnClickFx);
    buy = true;
    const int before = readSetting(runtime(), keys::Cash);
    if (const Ref<GameManager> manager = GameManager::instance(runtime())) manager->ReduceCash(CartTotal);
    // What actually left the cash: the manager refuses an order its shown cash cannot cover.
    if (const Ref<DayLedger> ledger = DayLedger::instance(runtime()))
        ledger->RecordStockOrder(before - readSetting(runtime(), keys::Cash));
    InstanciateProduct();
}

void StoreHandler::InstanciateProduct() {
    // Boxes go round the delivery points, one place each, so no two boxes of an order share a place;
    // shelves stand side by side from the shelf point.
    int boxes = 0, shelves = 0;
    for (size_t e = 0; e < ItemPurchased.size() && e < ItemQuantity.size(); ++e) {
        const Ref<GameObject>& item = ItemPurchased[e];
        if (!item) continue;
        const bool shelf = Catalogue::isShelfName(item->name());
        for (int q = 0; q < ItemQuantity[e]; ++q) {
            Vec3 at;
            Quat rotation;
            if (shelf) {
                if (!RackSpawnPos) continue;
                const Transform& point = RackSpawnPos->transform();
                const int place = shelves++;
                at = point.position() +
                     point.right() * (shelfSpacing.x * static_cast<float>(place % kShelvesPerRow)) -
                     point.forward() * (shelfSpacing.y * static_cast<float>(place / kShelvesPerRow));
                rotation = point.rotation();
            } else {
                if (ProductSpawnPos.empty()) continue;
                const int n = static_cast<int>(ProductSpawnPos.size());
                const int place = boxes / n;
                const Ref<GameObject>& pointObject = ProductSpawnPos[static_cast<size_t>(boxes % n)];
                ++boxes;
                if (!pointObject) continue;
                const Transform& point = pointObject->transform();
                at = point.position() +
                     point.right() * (boxSpacing * static_cast<float>(place % kBoxesPerRow)) -
                     point.forward() * (boxSpacing * static_cast<float>(place / kBoxesPerRow));
                rotation = point.rotation();
            }
            runtime().instantiate(*item, at, rotation);
            play(runtime(), &GameManager::OrderArrival);
        }
    }
    ClearProducts();
}

void StoreHandler::markRewarded(GameObject& box) {
    // Set before the copy's creation calls, so its activation shows the shine and starts the count.
    if (const Ref<CardBoardBox> b = box.getComponent<CardBoardBox>()) b->isVideo = true;
}

Ref<GameObject> StoreHandler::InstanciateRewardedBox() {
    if (ProductSpawnPos.empty()) return {};
    Random& random = runtime().random();
    const Ref<GameObject>& pointObject =
        ProductSpawnPos[static_cast<size_t>(random.range(0, static_cast<int>(ProductSpawnPos.size())))];
    const size_t id = static_cast<size_t>(random.range(Catalogue::kFirstBoxed, Catalogue::kLastBoxed + 1));
    if (!pointObject || id >= Items.size() || !Items[id]) return {};
    const Transform& point = pointObject->transform();
    GameObject* box = nullptr;
    {
        // The copy's creation calls wait for the batch, so the box starts already marked.
        Runtime::Batch batch(runtime());
        box = &runtime().instantiate(*Items[id], point.position(), point.rotation());
        markRewarded(*box);
    }
    play(runtime(), &GameManager::OrderArrival);
    return Ref<GameObject>(*box);
}

}  // namespace cardgame
