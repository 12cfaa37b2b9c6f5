#pragma once

#include "platform/fx/ParticleSystem.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// The pack panel's two animations, played while the component is enabled.
//   Pack: the closed pack drops in, shakes, swells and bursts away (about two seconds), so the card back
//   appears where it was. Disabled, the pack is gone.
//   Holder: the children of its object (the cards) fan out into a row, each a little turned, with a
//   burst of `burst` when one is given.
class CardMotion : public Component {
  public:
    enum class Style { Pack, Holder };
    Style style = Style::Pack;
    float spacing = 330;  // Holder: canvas units between neighbouring cards
    float fanScale = 0.78f;
    float fanAngle = 5;  // degrees between neighbours
    Ref<ParticleSystem> burst;

    static void describe(TypeBuilder<CardMotion>& t);

    void onEnable() override;
    void onDisable() override;

  private:
    void playPack();
    void playHolder();
};

}  // namespace cardgame
