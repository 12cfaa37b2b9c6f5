#pragma once

#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/Sprite.h"

namespace cardgame {

class CardBook;
class CardMotion;
class DetectCollision;
class GameManager;

// The full-screen panel a card pack opens on. Activating its object starts the opening: the pack plays
// its animation while the cards are drawn, then the card back and the tap hint show; each tap reveals
// the next card, one more tap shows them all, and a few seconds later the panel closes and the player
// is back in the store.
//
// A tap counts only while the hint shows: from the card back's arrival, and again each time a revealed
// card has finished appearing. Taps while a card is still appearing, and from the moment all the cards
// show, do nothing (they are not saved up for later either).
class CardPanel : public Component {
  public:
    Ref<DetectCollision> detect;
    Ref<GameManager> gameManager;
    Ref<CardBook> cardBook;
    Ref<GameObject> Cardback;
    Ref<GameObject> cardPacketOpen;
    std::vector<Ref<GameObject>> cards;
    std::vector<Sprite> CardImgs;
    Ref<CardMotion> holderAnim;
    Ref<CardMotion> carrdPacket;
    int counter = 0;
    Ref<GameObject> tabOb;
    Ref<GameObject> EnergyParticles;
    bool tabToOpen = false;

    // Seconds from the panel's activation to the card back, from the last tap to the final display,
    // and from the final display to closing.
    float openingTime = 2;
    float allShownTime = 1;
    float displayTime = 3;

    static void describe(TypeBuilder<CardPanel>& t);

    void onEnable() override;
    void onDisable() override;
    void update() override;

    void GetCards();
    void EnableCardBack();
    void TabStatus(bool en);
    void EnableCard();
    void ShowAllCards();
    // A revealed card has finished appearing: the next tap counts. Only while one card is being
    // revealed; a card appearing in the all-cards display changes nothing.
    void CardReady();

    // The picture each slot was given by the last draw, in slot order.
    std::vector<Sprite> drawn() const;
    bool allShown() const { return allShown_; }

  private:
    void ShowCard();
    void DisablePanel();

    bool revealing_ = false;  // one card shown, waiting for it to finish appearing
    bool allShown_ = false;
};

}  // namespace cardgame
