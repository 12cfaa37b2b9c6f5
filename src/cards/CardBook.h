#pragma once

#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace cardgame {

// The collection book: every card picture drawn so far, each once, in the order first drawn, laid
// into the album's slots each time the album is shown, one page at a time. The collection lives as
// long as the scene: a new store scene starts again from the list it gives.
class CardBook : public Component {
  public:
    std::vector<Sprite> CollectCards;
    std::vector<Ref<GameObject>> Cards;
    std::vector<Ref<GameObject>> Pages;
    Ref<Text> CounterTxt;
    int pagecount = 0;

    static void describe(TypeBuilder<CardBook>& t);

    void onEnable() override;

    void AddCard(const Sprite& sp);
    void CardsSetUp();
    void ChangePage(int p);
    void NextPage() { ChangePage(1); }
    void PreviousPage() { ChangePage(0); }
};

}  // namespace cardgame
