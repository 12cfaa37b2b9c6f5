#pragma once

#include <string>

#include "StoreWorld.h"
#include "core/GameManager.h"
#include "core/Prefs.h"
#include "store/ItemPurchase.h"
#include "store/OrderDesk.h"
#include "store/StoreHandler.h"

namespace cardgame::testing {

// The shipped store with its shop screen open and the store's cash set.
struct OrderWorld : StoreWorld {
    explicit OrderWorld(int cash = 100) {
        writeSetting(runtime(), keys::Cash, cash);
        GameManager::instance(runtime())->CashStatus();
        at("Canvas/ShopPanel").setActive(true);
        world.frames(1);
    }
    int cash() { return readSetting(runtime(), keys::Cash); }
    StoreHandler& handler() { return *at("Canvas/ShopPanel").getComponent<StoreHandler>(); }
    ItemPurchase& row(const std::string& product) {
        return *at("Canvas/ShopPanel/Window/List/Content/Row " + product).getComponent<ItemPurchase>();
    }
    std::string text(ItemPurchase& row, const char* name) {
        return row.transform().find(name)->getComponent<Text>()->text;
    }
    // Chooses `amount` deliveries of the product and adds them to the cart.
    void order(const std::string& product, int amount) {
        ItemPurchase& r = row(product);
        r.SetProductPurchase(amount);
        r.AddToCart();
    }
    // Every active object with the name, in the world root.
    std::vector<GameObject*> named(const std::string& name) {
        std::vector<GameObject*> found;
        for (GameObject* root : runtime().roots())
            if (root->name() == name && root->activeInHierarchy()) found.push_back(root);
        return found;
    }
};

}  // namespace cardgame::testing
