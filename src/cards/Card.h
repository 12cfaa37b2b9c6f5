#pragma once

#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cardgame {

class CardPanel;

// One card slot of a pack. Each time the slot is shown it plays its appearance (it grows in with a
// small turn); when that has finished, EnableTouch lets the panel take the next tap. A slot hidden
// mid-appearance stops it, so no late call reaches the panel.
class Card : public Component {
  public:
    Ref<CardPanel> cardpanel;
    Ref<Image> CardFront;
    Ref<Text> caption;  // the card's name under its picture, when the scene gives one

    float appearTime = 0.45f;  // seconds from showing to ready

    static void describe(TypeBuilder<Card>& t);

    void onEnable() override;
    void onDisable() override;

    void EnableTouch();
    // Shows the drawn picture on CardFront, and its name on the caption.
    void SetPicture(const Sprite& picture);
};

}  // namespace cardgame
