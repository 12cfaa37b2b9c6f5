#include "cards/CardBook.h"

#include <algorithm>
#include <string>

#include "cards/CardName.h"
#include "platform/scene/FieldValues.h"
#include "platform/ui/Image.h"

namespace cardgame {

void CardBook::describe(TypeBuilder<CardBook>& t) {
    t.name("CardBook");
    t.field("CollectCards", &CardBook::CollectCards);
    t.field("Cards", &CardBook::Cards);
    t.field("Pages", &CardBook::Pages);
    t.field("CounterTxt", &CardBook::CounterTxt);
    t.field("pagecount", &CardBook::pagecount);
    t.operation("CardsSetUp", &CardBook::CardsSetUp);
    t.operation("ChangePage", &CardBook::ChangePage);
    t.operation("NextPage", &CardBook::NextPage);
    t.operation("PreviousPage", &CardBook::PreviousPage);
}

void CardBook::onEnable() {
    CardsSetUp();
}

void CardBook::AddCard(const Sprite& sp) {
    if (std::find(CollectCards.begin(), CollectCards.end(), sp) == CollectCards.end())
        CollectCards.push_back(sp);
}

void CardBook::CardsSetUp() {
    const size_t shown = std::min(CollectCards.size(), Cards.size());
    for (size_t i = 0; i < shown; ++i) {
        if (!Cards[i]) continue;
        if (const Ref<Image> image = Cards[i]->getComponent<Image>()) image->setSprite(CollectCards[i]);
        // A slot may carry the card's name under its picture.
        for (GameObject* child : Cards[i]->transform().children())
            if (const Ref<Text> caption = child->getComponent<Text>()) caption->setText(cardName(CollectCards[i]));
        Cards[i]->setActive(true);
    }
}

void CardBook::ChangePage(int p) {
    if (Pages.empty()) return;
    const int last = static_cast<int>(Pages.size()) - 1;
    pagecount = std::clamp(pagecount, 0, last);
    if (Pages[static_cast<size_t>(pagecount)]) Pages[static_cast<size_t>(pagecount)]->setActive(false);
    if (p > 0)
        pagecount = pagecount == last ? 0 : pagecount + 1;
    else
        pagecount = pagecount == 0 ? last : pagecount - 1;
    if (Pages[static_cast<size_t>(pagecount)]) Pages[static_cast<size_t>(pagecount)]->setActive(true);
    if (CounterTxt) CounterTxt->setText(std::to_string(pagecount + 1) + "/3");
}

}  // namespace cardgame
