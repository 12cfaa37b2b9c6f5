#include "puzzle/coinReward.h"

#include "platform/scene/Singleton.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/RectTransform.h"

namespace cardgame {

namespace {
// This getter and the setter below let the tween engine animate the anchored position, with the
// setter going through the transform's own method.
Vec2 anchoredPositionOf(RectTransform& r) {
    return r.anchoredPosition;
}
void setAnchoredPosition(RectTransform& r, const Vec2& p) {
    r.setAnchoredPosition(p);
}
}  // namespace

void coinReward::describe(TypeBuilder<coinReward>& t) {
    t.name("coinReward");
    t.field("pileOfCoins", &coinReward::pileOfCoins);
    t.field("initialPos", &coinReward::initialPos);
    t.field("initialRotation", &coinReward::initialRotation);
    t.field("Target", &coinReward::Target);
    t.operation("CountCoins", &coinReward::CountCoins);
}

Ref<coinReward> coinReward::instance(Runtime& runtime) {
    return instanceOf<coinReward>(runtime);
}

void coinReward::awake() {
    claim(*this);
}

void coinReward::onEnable() {
    CountCoins();
}

void coinReward::start() {
    if (!pileOfCoins) return;
    initialPos.clear();
    initialRotation.clear();
    for (GameObject* coin : pileOfCoins->transform().children()) {
        const Ref<RectTransform> rect = coin->getComponent<RectTransform>();
        // A coin without a RectTransform still gets an entry, so indexes keep matching the child
        // order.
        initialPos.push_back(rect ? rect->anchoredPosition : Vec2(0));
        initialRotation.push_back(coin->transform().rotation());
    }
}

void coinReward::CountCoins() {
    if (!pileOfCoins) return;
    pileOfCoins->setActive(true);
    TweenEngine& tweens = runtime().service<TweenEngine>();
    // Without a Target the coins fly to the anchored origin.
    const Vec2 target = Target ? Vec2(Target->transform().localPosition()) : Vec2(0);
    const auto coins = pileOfCoins->transform().children();
    for (size_t i = 0; i < coins.size(); ++i) {
        const Ref<GameObject> coin(coins[i]);
        const Ref<RectTransform> rect = coin->getComponent<RectTransform>();
        // Coin 3 has d = 0.3: it pops up at 0.3 s, flies from 0.8 to 1.6 s, and shrinks from 1.8
        // to 2.1 s.
        const float d = kStagger * static_cast<float>(i);
        // A burst restarted before the last one ended starts clean.
        tweens.killTweensOf(coin);
        tweens.scaleTo(coin, Vec3(1), 0.3f).setDelay(d).setEase(Ease::OutBack);
        if (rect)
            tweens.tweenVec2(rect, anchoredPositionOf, setAnchoredPosition, target, 0.8f)
                .setDelay(d + 0.5f)
                .setEase(Ease::InBack);
        tweens.rotateTo(coin, Vec3(0), 0.5f).setDelay(d + 0.5f).setEase(Ease::Flash);
        // The delay must stay beyond the flight's end at d + 1.3, or the coin would shrink before
        // it arrives.
        tweens.scaleTo(coin, Vec3(0), 0.3f).setDelay(d + 1.5f).setEase(Ease::OutBack);
        // The delayed tweens read their start values when they begin, so each burst starts from the
        // resting pile. Arrays shorter than the pile leave the extra coins where they are.
        if (rect && i < initialPos.size()) rect->setAnchoredPosition(initialPos[i]);
        if (i < initialRotation.size()) coin->transform().setRotation(initialRotation[i]);
    }
}

}  // namespace cardgame
