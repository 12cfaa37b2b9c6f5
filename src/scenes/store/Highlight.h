#pragma once

#include "platform/core/ContentReader.h"

namespace cardgame {

class GameObject;

// The "highlight" section of store.json: the outline the aim lights round whatever it can highlight
// (boxes, empty shelves, the bin, the name board): {"colour": [1, 0.8, 0.1], "width": 5}.
struct HighlightContent {
    Vec4 colour{1, 0.85f, 0.1f, 1};
    float width = 5;  // pixels
};

HighlightContent readHighlightContent(const ContentNode& highlight);

// An outline, off, on the object; with `aimSwitch`, also the SetOutline the aim switches it through.
void makeHighlightable(GameObject& object, const HighlightContent& look, bool aimSwitch = true);

}  // namespace cardgame
