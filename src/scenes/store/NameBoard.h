#pragma once

#include <string>

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "nameBoard" section of store.json: the store's name board over the door, facing into the shop,
// the button the aim shows for it, and the panel where the player types a new name.
struct NameBoardContent {
    Vec3 at{0, 2.8f, 6.86f};
    float facing = 0;  // degrees about the vertical; 0 reads for a player looking toward the door
    Vec2 size{2.3f, 0.5f};
    Vec4 colour{1, 1, 1, 1};
    std::string text;  // the board's own name, shown at every entry to the store
    float textSize = 0.2f;
    Vec4 textColour{0, 0, 0, 1};
    WidgetSpec button;  // StoreNameBtn, on the HUD
    PanelSpec
        panel;  // Box, and on it Heading, NameInputTxt (a field, with Text and Placeholder), NameOkButton
};

NameBoardContent readNameBoardContent(const ContentNode& board);

// The board (tagged "NameBoard", with the outline the aim lights while it is aimed at) and its name,
// the StoreNameBtn that opens the name panel, and the panel's field, whose end of editing writes the
// name onto the board.
void buildNameBoard(StoreContext& store);

}  // namespace cardgame
