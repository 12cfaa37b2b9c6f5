#include "cards/CardMotion.h"

#include "platform/scene/FieldValues.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/RectTransform.h"

namespace cardgame {

void CardMotion::describe(TypeBuilder<CardMotion>& t) {
    t.name("CardMotion");
    t.field("spacing", &CardMotion::spacing);
    t.field("fanScale", &CardMotion::fanScale);
    t.field("fanAngle", &CardMotion::fanAngle);
    t.field("burst", &CardMotion::burst);
}

void CardMotion::onEnable() {
    if (style == Style::Pack)
        playPack();
    else
        playHolder();
}

void CardMotion::onDisable() {
    TweenEngine& tweens = runtime().service<TweenEngine>();
    if (style == Style::Pack) {
        tweens.killTweensOf(Ref<GameObject>(&gameObject()));
        transform().setLocalScale(Vec3(0));
        return;
    }
    for (GameObject* card : transform().children()) tweens.killTweensOf(Ref<GameObject>(card));
}

void CardMotion::playPack() {
    TweenEngine& tweens = runtime().service<TweenEngine>();
    const Ref<GameObject> pack(&gameObject());
    tweens.killTweensOf(pack);
    transform().setLocalScale(Vec3(0.2f));
    transform().setLocalEulerAngles(Vec3(0));
    tweens.scaleTo(pack, Vec3(1), 0.4f).setEase(Ease::OutBack);
    // Shakes from side to side, harder toward the end, as if something inside wanted out.
    constexpr int kShakes = 7;
    for (int i = 0; i < kShakes; ++i) {
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (4.0f + 1.5f * static_cast<float>(i));
        tweens.rotateLocalTo(pack, Vec3(0, 0, i + 1 == kShakes ? 0 : side), 0.11f)
            .setDelay(0.45f + 0.11f * static_cast<float>(i))
            .setEase(Ease::InOutSine);
    }
    tweens.scaleTo(pack, Vec3(1.2f), 0.25f).setDelay(1.3f).setEase(Ease::OutQuad);
    tweens.scaleTo(pack, Vec3(0), 0.3f).setDelay(1.6f).setEase(Ease::InBack);
}

void CardMotion::playHolder() {
    TweenEngine& tweens = runtime().service<TweenEngine>();
    const auto& cards = transform().children();
    const float middle = (static_cast<float>(cards.size()) - 1) / 2;
    if (burst) burst->Play();
    for (size_t i = 0; i < cards.size(); ++i) {
        const Ref<GameObject> card(cards[i]);
        const float offset = static_cast<float>(i) - middle;
        const float delay = 0.06f * static_cast<float>(i);
        if (const Ref<RectTransform> rect = card->getComponent<RectTransform>())
            tweens.tweenVec2(rect, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition,
                             Vec2(offset * spacing, -std::abs(offset) * 14), 0.5f)
                .setDelay(delay)
                .setEase(Ease::OutBack);
        tweens.scaleTo(card, Vec3(fanScale), 0.5f).setDelay(delay).setEase(Ease::OutQuad);
        tweens.rotateLocalTo(card, Vec3(0, 0, -offset * fanAngle), 0.5f).setDelay(delay);
    }
}

}  // namespace cardgame
