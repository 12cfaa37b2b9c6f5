#pragma once

#include "core/GameManager.h"

namespace cardgame {

// The store counts as started once its HUD is up: this marks it at the first frame of the scene.
class StoreSession : public Component {
  public:
    static void describe(TypeBuilder<StoreSession>& t) { t.name("StoreSession"); }
    void start() override {
        if (auto manager = GameManager::instance(runtime())) manager->StartCheck();
    }
};

}  // namespace cardgame
