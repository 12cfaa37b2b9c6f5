#include "scenes/StorePackScene.h"

#include "cards/CardBook.h"
#include "cards/CardPanel.h"
#include "core/GameManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/StoreScene.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

void openPack(Runtime& runtime) {
    const Ref<DetectCollision> detect = runtime.findObjectOfType<DetectCollision>();
    if (!detect || !detect->CardPikPanel) return;
    detect->SetCardPacket(5);
    if (detect->inGameScreen) detect->inGameScreen->setActive(false);
    detect->CardPikPanel->setActive(true);
}

}  // namespace

void buildStorePackScene(Runtime& runtime) {
    buildStoreScene(runtime);
    const Ref<DetectCollision> detect = runtime.findObjectOfType<DetectCollision>();
    if (!detect) return;
    Runtime* run = &runtime;
    Scheduler& later = runtime.scheduler();
    later.schedule(detect->handle(), "OpenPack", 0.2, [run] { openPack(*run); });
    // A tap at the first moment each one counts: 2 s for the pack, then about half a second a card.
    for (int i = 0; i < 6; ++i)
        later.schedule(detect->handle(), "Tap", 2.3 + 0.6 * i,
                       [run] { run->service<Input>().tap(Vec2(640, 360)); });
}

void buildStoreAlbumScene(Runtime& runtime) {
    buildStoreScene(runtime);
    const Ref<GameManager> manager = runtime.findObjectOfType<GameManager>();
    if (!manager) return;
    // The book's panel is hidden, so it is found through the toggle that opens it.
    for (const Ref<PanelToggle>& toggle : manager->gameObject().getComponents<PanelToggle>()) {
        const Ref<CardBook> book = toggle->panel ? toggle->panel->getComponent<CardBook>() : Ref<CardBook>();
        const Ref<DetectCollision> detect = runtime.findObjectOfType<DetectCollision>();
        const Ref<CardPanel> pack = detect && detect->CardPikPanel ? detect->CardPikPanel->getComponent<CardPanel>() : Ref<CardPanel>();
        if (!book || !pack) continue;
        for (size_t i = 0; i < 11; ++i) book->AddCard(pack->CardImgs[i * 2 % pack->CardImgs.size()]);
        runtime.scheduler().schedule(manager->handle(), "OpenAlbum", 0.2, [toggle] {
            if (toggle) toggle->Open();
        });
    }
}

}  // namespace cardgame
