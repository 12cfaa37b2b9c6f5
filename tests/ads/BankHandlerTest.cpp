#include "ads/BankHandler.h"

#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "core/GameManager.h"
#include "core/Prefs.h"
#include "platform/audio/AudioService.h"
#include "platform/device/ToastService.h"

namespace cardgame::testing {
namespace {

// The bank screen with the store's manager and its two cues.
struct Bank : AdsWorld {
    BankHandler* bank = nullptr;

    Bank() {
        Runtime::Batch batch(world.runtime());
        GameObject& object = world.object("GameManager");
        GameManager& manager = object.addComponent<GameManager>();
        manager.BtnClickFx = Ref<AudioSource>(
            world.object("BtnClickFx", &object).addComponent<AudioSource>(AudioClip{"click", 0.1}));
        manager.CheckOutFx = Ref<AudioSource>(
            world.object("CheckOutFx", &object).addComponent<AudioSource>(AudioClip{"cash", 0.1}));
        bank = &world.object("BankPanel").addComponent<BankHandler>();
    }
    int setting(const SettingKey& key) { return readSetting(world.runtime(), key); }
};

TEST(BankHandler, EachBankButtonPlaysTheCueLogsAndGrantsItsRewardOnceTheVideoIsWatched) {
    const struct {
        void (BankHandler::*button)();
        const char* log;
        const SettingKey* key;
    } cases[] = {
        {&BankHandler::WatchVideoFreeCash, "Watch Video Free Cash", &keys::Cash},
        {&BankHandler::WatchVideoFreeEnergy, "Watch Video Free Energy", &keys::Energy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        Bank store;
        store.settle();
        (store.bank->*c.button)();
        EXPECT_EQ(store.world->service<AudioService>().recorder()->clipCount("click"), 1);
        EXPECT_TRUE(store.world->log().contains(c.log));
        ASSERT_TRUE(store.ads.showing());
        store.world.run(15.1);
        EXPECT_EQ(store.setting(*c.key), 10);
        store.world.run(20);
        EXPECT_EQ(store.setting(*c.key), 10) << "granted once";
    }
}

TEST(BankHandler, APressWithNoVideoReadySaysSoAndGrantsNothing) {
    Bank store;
    store.world.run(1);  // nothing has loaded yet
    store.bank->WatchVideoFreeCash();
    EXPECT_FALSE(store.ads.showing());
    const auto& toasts = store.world->service<ToastService>().shown();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, "NO AD LOADED!");
    store.world.run(30);
    EXPECT_EQ(store.setting(keys::Cash), 0);
}

}  // namespace
}  // namespace cardgame::testing
