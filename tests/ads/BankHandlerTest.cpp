/*
 * Calls both free-reward actions of the bank panel and checks that each plays the click cue and
 * logs its line, with no new advert shown and no reward credited.
 */
#include "ads/BankHandler.h"

#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "core/GameManager.h"
#include "core/Prefs.h"
#include "platform/audio/AudioService.h"

namespace cardgame::testing {
namespace {

TEST(BankHandler, TheBankButtonsPlayTheCueAndLogButShowNoVideo) {
    AdsWorld store;
    GameObject& object = store.world.object("GameManager");
    GameManager& manager = object.addComponent<GameManager>();
    manager.BtnClickFx = Ref<AudioSource>(
        store.world.object("BtnClickFx", &object).addComponent<AudioSource>(AudioClip{"click", 0.1}));
    BankHandler& bank = store.world.object("BankPanel").addComponent<BankHandler>();
    store.settle();
    bank.WatchVideoFreeCash();
    bank.WatchVideoFreeEnergy();
    // Gives an advert or a delayed reward time to appear, so the checks below cover more than the
    // moment of the call.
    store.world.run(20);
    // One click for each of the two calls.
    EXPECT_EQ(store.world->service<AudioService>().recorder()->clipCount("click"), 2);
    EXPECT_TRUE(store.world->log().contains("Watch Video Free Cash"));
    EXPECT_TRUE(store.world->log().contains("Watch Video Free Energy"));
    EXPECT_EQ(store.ads.paidImpressions(), 1) << "only the first app-open advert ever showed";
    EXPECT_EQ(readSetting(store.world.runtime(), keys::Cash), 0);
    EXPECT_EQ(readSetting(store.world.runtime(), keys::Energy), 0);
}

}  // namespace
}  // namespace cardgame::testing
