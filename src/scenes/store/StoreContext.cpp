#include "scenes/store/StoreContext.h"

#include "core/GameManager.h"
#include "core/StoreSession.h"
#include "platform/audio/AudioClips.h"
#include "store/Catalogue.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

// Every cue is a source of its own with a clip of its own name, so each sounds different.
void createCues(Runtime& runtime, GameManager& manager, double seconds) {
    GameObject& sounds = runtime.createObject("Sounds", &manager.gameObject());
    AudioClips& clips = runtime.service<AudioClips>();
    for (const auto& [name, member] : GameManager::cues()) {
        GameObject& cue = runtime.createObject(name, &sounds);
        AudioSource& source = cue.addComponent<AudioSource>(clips.add(std::string("store/") + name, seconds));
        manager.*member = Ref<AudioSource>(source);
    }
}

}  // namespace

StoreContext createStoreContext(Runtime& runtime, const StoreContent& content) {
    GameObject& managerObject = runtime.createObject("GameManager");
    GameManager& manager = managerObject.addComponent<GameManager>();
    manager.PrivacyLink = content.links.privacyPolicy;
    manager.MoreGames = content.links.moreGames;
    manager.RateusLink = content.links.rateUs;
    createCues(runtime, manager, content.cueSeconds);
    managerObject.addComponent<StoreSession>();

    // A later entry in the same run keeps the run's records, with the prices set in them.
    Catalogue& catalogue = Catalogue::of(runtime);
    catalogue.adopt(content.catalogue.items);
    DetectCollision& detect = runtime.createObject("DetectCollision").addComponent<DetectCollision>();
    detect.ProductsDetails = catalogue.records();
    for (const ProductData* record : detect.ProductsDetails)
        detect.packetsImgs.push_back(record->Product_Img);

    UiKit ui(runtime);
    GameObject& canvas = ui.canvas("Canvas", content.hud.canvas);
    GameObject& hud = ui.fill("HUD", canvas);
    return {runtime, content, ui, manager, catalogue, detect, canvas, hud};
}

}  // namespace cardgame
