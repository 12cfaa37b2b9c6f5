#pragma once

#include <string>
#include <vector>

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "battle" section of store.json: the card-battle table in the shop with the opponent's seat
// ("AI_Play"), the cards of each side, the battle camera over the table, and the battle screen.
struct BattleContent {
    Vec2 at{0};         // the table's centre on the floor (x, z)
    float facing = 0;   // degrees about the vertical; the table's forward (+Z) points at the player's side
    Vec3 size{1.5f, 0.76f, 1.0f};
    Vec4 colour{1, 1, 1, 1};       // the table's wood
    Vec4 clothColour{0, 0.4f, 0.2f, 1};
    // The opponent's seat: this far behind the table's centre, facing the player.
    float seatDistance = 1.05f;
    // The table itself offers the battle to the aim (tagged "AIPlayer") as the seated opponent does.
    bool offerAtTable = true;
    Vec2 cardSize{0.22f, 0.3f};
    float cardSpacing = 0.32f;  // between the centres of two cards of a row
    float rowOffset = 0.25f;    // from the table's centre line to each row's centre
    std::vector<std::string> playerCards, computerCards;  // the pictures, one card each
    Vec4 playerColour{0.2f, 0.45f, 0.9f, 1}, computerColour{0.85f, 0.25f, 0.2f, 1};
    float cameraHeight = 0.95f;  // over the table's top, looking straight down
    float fieldOfView = 60;
    WidgetSpec playButton;  // PlayPanel, on the HUD, shown by the aim
    // LeaveBtn, PlayerTurn with PlayerTurnTxt, AiTurn with AiTurnTxt, gamestatus with gamestatusTxt
    WidgetSet screen;
    std::string winSprite, loseSprite, winText, loseText;
    Vec4 textOutline{0, 0, 0, 1};
};

BattleContent readBattleContent(const ContentNode& battle);

// The battle table with its cards, the opponent's seat "AI_Play" and the battle camera; the
// battle screen (PlayFight) with its banners, result and leave button; the play button the aim shows
// on "AIPlayer"; the battle's sounds and the store's music and ambience that it swaps with them.
void buildBattle(StoreContext& store);

}  // namespace cardgame
