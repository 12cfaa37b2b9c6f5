#include "cards/Card.h"

#include "cards/CardName.h"
#include "cards/CardPanel.h"
#include "platform/scene/FieldValues.h"
#include "platform/tween/TweenEngine.h"

namespace cardgame {

void Card::describe(TypeBuilder<Card>& t) {
    t.name("Card");
    t.field("cardpanel", &Card::cardpanel);
    t.field("CardFront", &Card::CardFront);
    t.field("caption", &Card::caption);
    t.field("appearTime", &Card::appearTime);
    t.operation("EnableTouch", &Card::EnableTouch);
}

void Card::onEnable() {
    TweenEngine& tweens = runtime().service<TweenEngine>();
    const Ref<GameObject> self(&gameObject());
    tweens.killTweensOf(self);
    transform().setLocalScale(Vec3(0.3f));
    transform().setLocalEulerAngles(Vec3(0, 0, -12));
    tweens.rotateLocalTo(self, Vec3(0), appearTime).setEase(Ease::OutCubic);
    const Ref<Card> card(this);
    tweens.scaleTo(self, Vec3(1), appearTime).setEase(Ease::OutBack).onComplete([card] {
        if (card) card->EnableTouch();
    });
}

void Card::onDisable() {
    const Ref<GameObject> self(&gameObject());
    runtime().service<TweenEngine>().killTweensOf(self);
    transform().setLocalScale(Vec3(1));
    transform().setLocalEulerAngles(Vec3(0));
}

void Card::EnableTouch() {
    if (cardpanel) cardpanel->CardReady();
}

void Card::SetPicture(const Sprite& picture) {
    if (CardFront) CardFront->setSprite(picture);
    if (caption) caption->setText(cardName(picture));
}

}  // namespace cardgame
