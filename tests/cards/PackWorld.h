#pragma once

#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardBook.h"
#include "cards/CardMotion.h"
#include "cards/CardPanel.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/World.h"

namespace cardgame::testing {

// A pack panel of `slots` cards with its card back, hint and animations, and an album of three pages
// of `pockets` slots each, without the store around them.
struct PackWorld {
    World world;
    CardPanel* panel = nullptr;
    CardBook* book = nullptr;
    std::vector<GameObject*> cards;

    explicit PackWorld(int slots = 5, std::vector<Sprite> pictures = names(24), int pockets = 8) {
        GameObject& bookObject = world.object("Book");
        book = &bookObject.addComponent<CardBook>();
        for (int p = 0; p < 3; ++p) {
            GameObject& page = world.object("Page " + std::to_string(p + 1), &bookObject);
            page.setActive(p == 0);
            book->Pages.push_back(page);
            for (int i = 0; i < pockets; ++i) {
                GameObject& slot = world.object("Slot", &page);
                slot.addComponent<Image>();
                slot.setActive(false);
                book->Cards.push_back(slot);
            }
        }
        book->CounterTxt = world.object("Counter", &bookObject).addComponent<Text>();
        bookObject.setActive(false);

        GameObject& panelObject = world.object("Panel");
        panel = &panelObject.addComponent<CardPanel>();
        panel->cardBook = *book;
        panel->CardImgs = std::move(pictures);
        panel->Cardback = world.object("Cardback", &panelObject);
        panel->tabOb = world.object("TapHint", &panelObject);
        panel->EnergyParticles = world.object("Energy", &panelObject);
        GameObject& packet = world.object("Packet", &panelObject);
        panel->carrdPacket = packet.addComponent<CardMotion>();
        GameObject& holder = world.object("Holder", &panelObject);
        CardMotion& fan = holder.addComponent<CardMotion>();
        fan.style = CardMotion::Style::Holder;
        fan.setEnabled(false);
        panel->holderAnim = fan;
        for (int i = 0; i < slots; ++i) {
            GameObject& slot = world.object("Card " + std::to_string(i + 1), &holder);
            slot.addComponent<RectTransform>();
            Card& card = slot.addComponent<Card>();
            card.cardpanel = *panel;
            card.CardFront = slot.addComponent<Image>();
            slot.setActive(false);
            panel->cards.push_back(slot);
            cards.push_back(&slot);
        }
        panelObject.setActive(false);
    }

    static std::vector<Sprite> names(int n) {
        std::vector<Sprite> out;
        for (int i = 0; i < n; ++i) out.push_back("card face " + std::to_string(i));
        return out;
    }

    void open() {
        panel->gameObject().setActive(true);
        world.frames(1);
    }
    // A tap anywhere, seen over the next two frames.
    void tap() {
        world->service<Input>().tap(Vec2(640, 360));
        world.frames(2);
    }
    // Which card slots show, as a string of 0s and 1s.
    std::string shown() const {
        std::string out;
        for (const GameObject* card : cards) out += card->activeInHierarchy() ? '1' : '0';
        return out;
    }
    bool panelOpen() const { return panel->gameObject().activeSelf(); }
};

}  // namespace cardgame::testing
