#include "scenes/store/Memory.h"

#include <algorithm>
#include <map>

#include "cards/CardBook.h"
#include "core/GameManager.h"
#include "platform/core/DebugLog.h"
#include "scenes/store/ProductModel.h"
#include "scenes/store/StoreContext.h"
#include "store/CardBoardBox.h"
#include "store/Catalogue.h"
#include "store/DetectCollision.h"
#include "store/Placement.h"
#include "store/Shelf.h"
#include "store/StoreHandler.h"
#include "store/StoreKeeper.h"
#include "store/StoreMemory.h"

namespace cardgame {

namespace {

void restorePrices(StoreContext& store, const StoreSnapshot& kept) {
    for (const StoreSnapshot::Price& p : kept.prices)
        if (ProductData* record = store.catalogue.record(p.product)) {
            record->Product_Price = p.price;
            record->Product_Profit = record->Product_Price - record->Product_Cost;
        }
}

void restoreSlot(StoreContext& store, Placement& slot, const StoreSnapshot::Slot& kept) {
    for (GameObject* unit : std::vector<GameObject*>(slot.transform().children()))
        store.runtime.destroyNow(Ref<GameObject>(unit));
    slot.Products.clear();
    ProductData* record = store.catalogue.record(kept.product);
    if (record && Catalogue::isBoxed(kept.product))
        stockSlot(store.runtime, slot, *record, kept.count, store.content.catalogue.unit);
}

// The shelves of the room are found by their names; a bought one is a new copy of its kind.
void restoreShelves(StoreContext& store, const StoreSnapshot& kept) {
    std::multimap<std::string, Ref<GameObject>> standing;
    // The shelves' creation calls wait for the scene's batch: a shelf's root is its body's parent.
    for (const Ref<Shelf>& shelf : store.runtime.findObjectsOfType<Shelf>())
        if (const Ref<GameObject> root = shelf->transform().parent()) standing.emplace(root->name(), root);
    for (const StoreSnapshot::Shelf& s : kept.shelves) {
        Ref<GameObject> root;
        if (const auto it = standing.find(s.name); it != standing.end()) {
            root = it->second;
            standing.erase(it);
        } else {
            for (const Ref<GameObject>& t : store.deliveryTemplates)
                if (t && t->name() == s.kind) {
                    root = store.runtime.instantiate(*t, s.at, s.turn);
                    break;
                }
            if (!root) {
                store.runtime.log().write("Store memory: no shelf of the kind \"" + s.kind + "\"; " + s.name +
                                          " is left out.");
                continue;
            }
            root->setName(s.name);
        }
        root->transform().setPosition(s.at);
        root->transform().setRotation(s.turn);
        const Ref<Shelf> shelf = root->transform().child(0)->getComponent<Shelf>();
        for (size_t i = 0; shelf && i < shelf->shelfParts.size() && i < s.slots.size(); ++i)
            if (const Ref<Placement> slot = shelf->shelfParts[i]->getComponent<Placement>())
                restoreSlot(store, *slot, s.slots[i]);
    }
}

void restoreBoxes(StoreContext& store, StoreKeeper& keeper, const StoreSnapshot& kept) {
    for (const Ref<CardBoardBox>& box : store.runtime.findObjectsOfType<CardBoardBox>(true))
        store.runtime.destroyNow(Ref<GameObject>(box->gameObject()));
    for (const StoreSnapshot::Box& b : kept.boxes) {
        const size_t id = static_cast<size_t>(b.product);
        if (!Catalogue::isBoxed(b.product) || id >= store.deliveryTemplates.size() ||
            !store.deliveryTemplates[id])
            continue;
        GameObject* parent = nullptr;
        if (b.lies == StoreSnapshot::Lies::DeliveryPoint) parent = keeper.boxDeliveryPoint.get();
        if (b.lies == StoreSnapshot::Lies::Thrown) parent = store.detect.AllObjectParent.get();
        GameObject& object = store.runtime.instantiate(*store.deliveryTemplates[id], parent);
        object.setName(b.name);
        object.transform().setPosition(b.at);
        object.transform().setRotation(b.turn);
        const Ref<CardBoardBox> box = object.getComponent<CardBoardBox>();
        if (box && box->ProductHolder) {
            const auto units = box->ProductHolder->transform().children();
            for (size_t k = static_cast<size_t>(std::max(b.count, 0)); k < units.size(); ++k)
                store.runtime.destroyNow(Ref<GameObject>(units[k]));
        }
        if (box) keeper.resumeBox(box, b);
    }
}

}  // namespace

void buildMemory(StoreContext& store) {
    Runtime& runtime = store.runtime;
    StoreKeeper& keeper = store.manager.gameObject().addComponent<StoreKeeper>();
    keeper.boxDeliveryPoint = runtime.findByName("DeliveryPoint");
    if (const Ref<StoreHandler> handler = runtime.findObjectOfType<StoreHandler>(true))
        keeper.shelfDeliveryPoint = handler->RackSpawnPos;
    keeper.boxSpacing = store.content.deliveries.spacing;
    keeper.authoredName = store.content.nameBoard.text;

    const std::optional<StoreSnapshot>& kept = runtime.service<StoreMemory>().snapshot();
    if (!kept) return;
    restorePrices(store, *kept);
    if (!kept->name.empty() && store.detect.NameTxt) store.detect.NameTxt->setText(kept->name);
    restoreShelves(store, *kept);
    restoreBoxes(store, keeper, *kept);
    if (const Ref<CardBook> book = runtime.findObjectOfType<CardBook>(true)) book->CollectCards = kept->cards;
}

}  // namespace cardgame
