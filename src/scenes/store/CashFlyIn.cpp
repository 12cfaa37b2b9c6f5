#include "scenes/store/CashFlyIn.h"

#include "core/AnimateCash.h"
#include "core/GameManager.h"
#include "scenes/store/StoreContext.h"

namespace cardgame {

void buildCashFlyIn(StoreContext& store) {
    GameObject& layer = store.ui.fill("CashFlyLayer", store.canvas);
    AnimateCash& fly = layer.addComponent<AnimateCash>();
    // The HUD's builder made the counters; the icons are found by their names on the HUD.
    const auto rectOf = [](const GameObject* object) {
        return object ? object->getComponent<RectTransform>() : Ref<RectTransform>();
    };
    fly.CashOb = rectOf(store.hud.transform().find("CashIcon").get());
    fly.EnergyOb = rectOf(store.hud.transform().find("EnergyIcon").get());
    GameManager& manager = store.manager;
    fly.TargetPos = rectOf(manager.CashTxt ? &manager.CashTxt->gameObject() : nullptr);
    fly.TargetEnergy = rectOf(manager.energyTxt ? &manager.energyTxt->gameObject() : nullptr);
}

}  // namespace cardgame
