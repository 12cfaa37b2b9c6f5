#include "cards/CardPanel.h"

#include "cards/Card.h"
#include "cards/CardBook.h"
#include "cards/CardMotion.h"
#include "core/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/FieldValues.h"
#include "platform/ui/RectTransform.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

void show(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void play(const Ref<AudioSource>& source) {
    if (source) source->Play();
}

}  // namespace

void CardPanel::describe(TypeBuilder<CardPanel>& t) {
    t.name("CardPanel");
    t.field("detect", &CardPanel::detect);
    t.field("gameManager", &CardPanel::gameManager);
    t.field("cardBook", &CardPanel::cardBook);
    t.field("Cardback", &CardPanel::Cardback);
    t.field("cardPacketOpen", &CardPanel::cardPacketOpen);
    t.field("cards", &CardPanel::cards);
    t.field("CardImgs", &CardPanel::CardImgs);
    t.field("holderAnim", &CardPanel::holderAnim);
    t.field("carrdPacket", &CardPanel::carrdPacket);
    t.field("counter", &CardPanel::counter);
    t.field("tabOb", &CardPanel::tabOb);
    t.field("EnergyParticles", &CardPanel::EnergyParticles);
    t.field("tabToOpen", &CardPanel::tabToOpen);
    t.operation("GetCards", &CardPanel::GetCards);
    t.operation("EnableCardBack", &CardPanel::EnableCardBack);
    t.operation("EnableCard", &CardPanel::EnableCard);
    t.operation("ShowAllCards", &CardPanel::ShowAllCards);
    t.operation("ShowCard", &CardPanel::ShowCard);
    t.operation("DisablePanel", &CardPanel::DisablePanel);
}

void CardPanel::onEnable() {
    gameManager = GameManager::instance(runtime());
    detect = DetectCollision::instance(runtime());
    TabStatus(false);
    revealing_ = allShown_ = false;
    if (carrdPacket) carrdPacket->setEnabled(true);
    show(cardPacketOpen, false);
    show(Cardback, false);
    if (holderAnim) holderAnim->setEnabled(false);
    counter = 0;
    for (const Ref<GameObject>& card : cards) {
        if (!card) continue;
        card->setActive(false);
        if (const Ref<RectTransform> rect = card->getComponent<RectTransform>())
            rect->setAnchoredPosition(Vec2(0));
    }
    GetCards();
    show(EnergyParticles, true);
    if (gameManager) play(gameManager->PacketOpenFx);
    invoke("EnableCardBack", openingTime);
}

// A panel closed early (the scene unloading) leaves no step pending for its next opening.
void CardPanel::onDisable() {
    cancelInvoke();
}

void CardPanel::update() {
    if (tabToOpen && runtime().service<Input>().pointerWentDown()) EnableCard();
}

void CardPanel::GetCards() {
    if (CardImgs.empty()) return;
    for (const Ref<GameObject>& slot : cards) {
        const Sprite& picture = CardImgs[static_cast<size_t>(
            runtime().random().range(0, static_cast<int>(CardImgs.size())))];
        const Ref<Card> card = slot ? slot->getComponent<Card>() : Ref<Card>();
        if (card) card->SetPicture(picture);
        if (cardBook) cardBook->AddCard(picture);
    }
}

void CardPanel::EnableCardBack() {
    show(Cardback, true);
    show(EnergyParticles, false);
    TabStatus(true);
}

void CardPanel::TabStatus(bool en) {
    tabToOpen = en;
    show(tabOb, en);
}

void CardPanel::EnableCard() {
    if (gameManager) play(gameManager->CardSwipeFx);
    TabStatus(false);
    if (carrdPacket) carrdPacket->setEnabled(false);
    show(cardPacketOpen, false);
    if (counter >= static_cast<int>(cards.size())) {
        ShowAllCards();
        return;
    }
    for (const Ref<GameObject>& card : cards) show(card, false);
    revealing_ = true;
    show(cards[static_cast<size_t>(counter)], true);
    ++counter;
}

void CardPanel::CardReady() {
    if (!revealing_ || allShown_) return;
    revealing_ = false;
    TabStatus(true);
}

void CardPanel::ShowAllCards() {
    allShown_ = true;
    revealing_ = false;
    show(Cardback, false);
    for (const Ref<GameObject>& card : cards) show(card, true);
    invoke("ShowCard", allShownTime);
}

std::vector<Sprite> CardPanel::drawn() const {
    std::vector<Sprite> out;
    for (const Ref<GameObject>& slot : cards) {
        const Ref<Card> card = slot ? slot->getComponent<Card>() : Ref<Card>();
        out.push_back(card && card->CardFront ? card->CardFront->sprite : Sprite());
    }
    return out;
}

void CardPanel::ShowCard() {
    if (gameManager) play(gameManager->PacketOpenFx);
    TabStatus(false);
    if (holderAnim) holderAnim->setEnabled(true);
    invoke("DisablePanel", displayTime);
}

void CardPanel::DisablePanel() {
    gameObject().setActive(false);
    if (detect) {
        detect->BackToGame();
        detect->isItemPik = false;
    }
}

}  // namespace cardgame
