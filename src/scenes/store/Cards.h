#pragma once

#include <string>
#include <vector>

#include "scenes/ParticleSpec.h"
#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "cards" section of store.json: the card pictures a pack can hold, the cards in a pack, the
// album's starting list, the pack panel and its effects, the album's HUD button and its panel.
struct CardsContent {
    std::vector<std::string> pictures;  // names the texture painter paints ("card face Ember Drake")
    int perPack = 5;
    std::vector<std::string> album;  // collected before the first pack of the scene
    // CardPikPanel: CardPacket, cardPacketOpen, Cardback, Holder, Card (one slot), CardName (on a slot),
    // TapHint
    PanelSpec panel;
    ParticleSpec energy;  // round the pack while it opens
    ParticleSpec reveal;  // from each card as it appears
    ParticleSpec finale;  // when the cards fan out together
    WidgetSpec albumButton;  // AlbumButton, on the HUD
    // CardBookPanel: Book, Title, Pocket (an empty place), Slot (a card in it), SlotName, CounterTxt,
    // PrevPageBtn, NextPageBtn, AlbumCloseBtn
    PanelSpec book;
    int columns = 4;  // pockets on a page; three pages
    int rows = 2;
    Vec2 pocketSpacing{330, 380};
};

CardsContent readCardsContent(const ContentNode& cards);

// The pack panel that a product taken from a shelf opens on (its CardPanel, handed to the interaction
// controller as CardPikPanel together with each product's pack picture), and the collection book with
// its button on the HUD.
void buildCards(StoreContext& store);

}  // namespace cardgame
