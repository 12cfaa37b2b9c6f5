#include <gtest/gtest.h>

#include <functional>

#include "ads/Ads_Manager.h"
#include "ads/AnalyticsHandler.h"
#include "core/AnimateCash.h"
#include "core/GameManager.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/GuageMeter.h"
#include "puzzle/coinReward.h"
#include "store/CashierDesk.h"
#include "store/DetectCollision.h"
#include "store/DoorToogle.h"
#include "store/StatusToogle.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

struct Case {
    const char* type;
    bool keepsFirst;
    std::function<Component&(GameObject&)> add;
    std::function<Ref<Component>(Runtime&)> published;
};

template <class T>
Case caseOf(const char* type, bool keepsFirst, Ref<T> (*published)(Runtime&)) {
    return {type, keepsFirst, [](GameObject& o) -> Component& { return o.addComponent<T>(); },
            [published](Runtime& rt) { return Ref<Component>(published(rt)); }};
}

// Two managers of one type made one after the other: those that keep the first live one publish the
// first, the others the second. The Ads_Manager publishes itself at its start, the others at creation.
TEST(PublishedInstances, EachManagerKeepsTheFirstOrTakesOver) {
    const Case cases[] = {
        caseOf("GameManager", true, &GameManager::instance),
        caseOf("GameManager_Nuts", true, &GameManager_Nuts::instance),
        caseOf("GuageMeter", true, &GuageMeter::instance),
        caseOf("DetectCollision", true, &DetectCollision::instance),
        caseOf("CashierDesk", true, &CashierDesk::instance),
        caseOf("StatusToogle", true, &StatusToogle::instance),
        caseOf("DoorToogle", true, &DoorToogle::instance),
        caseOf("coinReward", false, &coinReward::instance),
        caseOf("AnimateCash", false, &AnimateCash::ins),
        caseOf("AnalyticsHandler", false, &AnalyticsHandler::instance),
        caseOf("Ads_Manager", false, &Ads_Manager::instance),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        World world;
        Component& first = c.add(world.object("First"));
        Component& second = c.add(world.object("Second"));
        world.frames(1);
        EXPECT_EQ(c.published(world.runtime()).get(), c.keepsFirst ? &first : &second);
    }
}

}  // namespace
}  // namespace cardgame::testing
