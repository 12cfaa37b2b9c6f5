#pragma once

#include <vector>

#include "platform/scene/Runtime.h"

namespace cardgame {

// The coin burst: each time its object is activated, the coins under `pileOfCoins` pop up one after
// another, fly to `Target` and shrink away, starting from their resting layout.
class coinReward : public Component {
  public:
    Ref<GameObject> pileOfCoins;
    std::vector<Vec2> initialPos;       // resting anchored position of each coin, by child index
    std::vector<Quat> initialRotation;  // resting rotation of each coin, by child index
    Ref<GameObject> Target;             // its local position is the coins' anchored target

    static constexpr float kStagger = 0.1f;

    static void describe(TypeBuilder<coinReward>& t);
    // The last coin burst made in the run whose object still exists; null when there is none.
    static Ref<coinReward> instance(Runtime& runtime);

    void awake() override;
    void onEnable() override;
    void start() override;

    void CountCoins();
};

}  // namespace cardgame
