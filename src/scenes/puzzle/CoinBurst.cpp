#include "platform/fx/ParticleSystem.h"
#include "puzzle/coinReward.h"
#include "scenes/puzzle/Polar.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

// Coins that pop up over the offer and fly to its claim button.
void buildCoinBurst(const PuzzleContext& scene, GameObject& offer) {
    const PuzzleContent::Coins& c = scene.content.coins;
    GameObject& holder = scene.ui.fill("CoinBurst", offer);
    GameObject& pile = scene.ui.fill("PileOfCoins", holder);
    coinReward& burst = holder.addComponent<coinReward>();
    burst.pileOfCoins = pile;
    for (int i = 0; i < c.count; ++i) {
        const float n = static_cast<float>(i);
        WidgetSpec spec = c.coin;
        spec.position += polar(c.angleStep * n, c.radius + c.radiusStep * static_cast<float>(i % c.rings));
        Image& coin = scene.ui.image("Coin " + std::to_string(i + 1), pile, spec);
        coin.raycastTarget = false;
        coin.transform().setLocalScale(Vec3(0));
        coin.transform().setLocalEulerAngles({0, 0, c.turnStep * n});
        burst.initialPos.push_back(spec.position);
        burst.initialRotation.push_back(coin.transform().rotation());
    }
    // Gold sparks from the pile's centre, on each activation as the coins pop up.
    GameObject& sparkle = scene.ui.node("CoinSparkle", holder, UiKit::kCentre, c.coin.position, Vec2(0));
    c.sparkle.applyTo(sparkle.addComponent<ParticleSystem>());
    GameObject& target = scene.runtime.createObject("CoinTarget", &holder);
    target.transform().setLocalPosition(Vec3(scene.content.bonus.claim.position, 0));
    burst.Target = target;
}

}  // namespace cardgame
