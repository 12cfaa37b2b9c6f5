#include "scenes/store/Cards.h"

#include <algorithm>

#include "cards/Card.h"
#include "cards/CardBook.h"
#include "cards/CardMotion.h"
#include "cards/CardPanel.h"
#include "core/GameManager.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/PanelToggle.h"
#include "scenes/store/StoreContext.h"
#include "store/Catalogue.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

constexpr int kAlbumPages = 3;  // the album's counter always reads "k/3"

ParticleSystem& particles(StoreContext& store, std::string name, GameObject& parent, const ParticleSpec& spec) {
    GameObject& object = store.ui.node(std::move(name), parent, UiKit::kCentre, Vec2(0), Vec2(0));
    ParticleSystem& system = object.addComponent<ParticleSystem>();
    spec.applyTo(system);
    return system;
}

// The pack's picture is the product's: the controller sets it as the product is taken.
void buildPackPictures(StoreContext& store) {
    DetectCollision& detect = store.detect;
    detect.packetsImgs.assign(store.catalogue.records().size(), {});
    for (size_t id = 0; id < store.catalogue.records().size(); ++id)
        if (const ProductData* record = store.catalogue.record(static_cast<int>(id)))
            detect.packetsImgs[id] = record->Product_Img;
}

CardPanel& buildPackPanel(StoreContext& store, CardBook& book) {
    const CardsContent& c = store.content.cards;
    const WidgetSet& w = c.panel.widgets;
    UiKit& ui = store.ui;
    GameObject& panel = ui.panel("CardPikPanel", store.canvas, c.panel.backdrop).gameObject();
    CardPanel& pack = panel.addComponent<CardPanel>();
    pack.cardBook = book;
    pack.CardImgs = c.pictures;

    // The whole panel takes the player's taps, so nothing under it does; the panel reads them itself.
    GameObject& tapArea = ui.fill("TapArea", panel);
    tapArea.addComponent<Image>().colour = Vec4(0);
    tapArea.addComponent<Button>();
    Image& packet = ui.image("CardPacket", panel, w["CardPacket"]);
    packet.raycastTarget = false;
    store.detect.CardPacket = Ref<Image>(packet);
    pack.carrdPacket = packet.gameObject().addComponent<CardMotion>();
    pack.EnergyParticles = particles(store, "EnergyParticles", panel, c.energy).gameObject();
    Image& opened = ui.image("cardPacketOpen", panel, w["cardPacketOpen"]);
    opened.gameObject().setActive(false);
    pack.cardPacketOpen = opened.gameObject();
    Image& back = ui.image("Cardback", panel, w["Cardback"]);
    back.raycastTarget = false;
    back.gameObject().setActive(false);
    pack.Cardback = back.gameObject();

    GameObject& holder = ui.node("Holder", panel, w["Holder"]);
    CardMotion& fan = holder.addComponent<CardMotion>();
    fan.style = CardMotion::Style::Holder;
    for (int i = 0; i < c.perPack; ++i) {
        Image& front = ui.image("Card " + std::to_string(i + 1), holder, w["Card"]);
        front.raycastTarget = false;
        Card& card = front.gameObject().addComponent<Card>();
        card.cardpanel = pack;
        card.CardFront = front;
        card.caption = ui.text("CardName", front.gameObject(), w["CardName"]);
        particles(store, "Sparks", front.gameObject(), c.reveal);
        front.gameObject().setActive(false);
        pack.cards.push_back(front.gameObject());
    }
    fan.setEnabled(false);
    pack.holderAnim = fan;
    fan.burst = particles(store, "FinaleParticles", panel, c.finale);
    fan.burst->playOnEnable = false;

    Text& hint = ui.text("TapHint", panel, w["TapHint"]);
    hint.raycastTarget = false;
    hint.gameObject().setActive(false);
    pack.tabOb = hint.gameObject();
    panel.setActive(false);
    store.detect.CardPikPanel = panel;
    return pack;
}

// Three pages of pockets; a pocket shows its card once the card is collected.
CardBook& buildBook(StoreContext& store) {
    const CardsContent& c = store.content.cards;
    const WidgetSet& w = c.book.widgets;
    UiKit& ui = store.ui;
    GameObject& panel = ui.panel("CardBookPanel", store.canvas, c.book.backdrop).gameObject();
    Image& box = ui.image("Book", panel, w["Book"]);
    ui.text("Title", box.gameObject(), w["Title"]);
    panel.setActive(false);  // the book fills its pockets on each opening, after they are made
    CardBook& book = panel.addComponent<CardBook>();
    book.CollectCards = c.album;
    const Vec2 middle((static_cast<float>(c.columns) - 1) / 2, (static_cast<float>(c.rows) - 1) / 2);
    for (int p = 0; p < kAlbumPages; ++p) {
        GameObject& page = ui.fill("Page " + std::to_string(p + 1), box.gameObject());
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.columns; ++col) {
                WidgetSpec at = w["Pocket"];
                at.position += (Vec2(static_cast<float>(col), -static_cast<float>(r)) - Vec2(middle.x, -middle.y)) *
                               c.pocketSpacing;
                Image& pocket = ui.image("Pocket", page, at);
                pocket.raycastTarget = false;
                Image& slot = ui.image("Slot", pocket.gameObject(), w["Slot"]);
                slot.raycastTarget = false;
                ui.text("SlotName", slot.gameObject(), w["SlotName"]);
                slot.gameObject().setActive(false);
                book.Cards.push_back(slot.gameObject());
            }
        page.setActive(p == 0);
        book.Pages.push_back(page);
    }
    book.CounterTxt = ui.text("CounterTxt", box.gameObject(), w["CounterTxt"]);
    book.CounterTxt->setText("1/" + std::to_string(kAlbumPages));
    ui.button("PrevPageBtn", box.gameObject(), w["PrevPageBtn"], book, "PreviousPage");
    ui.button("NextPageBtn", box.gameObject(), w["NextPageBtn"], book, "NextPage");
    PanelToggle& toggle = store.manager.gameObject().addComponent<PanelToggle>();
    toggle.panel = panel;
    ui.button("AlbumCloseBtn", box.gameObject(), w["AlbumCloseBtn"], toggle, "Close");
    ui.button("AlbumButton", store.hud, c.albumButton, toggle, "Open");
    return book;
}

}  // namespace

CardsContent readCardsContent(const ContentNode& cards) {
    cards.allow({"pictures", "perPack", "album", "panel", "energy", "reveal", "finale", "albumButton", "book",
                 "columns", "rows", "pocketSpacing"});
    CardsContent c;
    // Each picture once: two entries of one name would be one card drawn twice as often.
    for (const ContentNode& picture : cards.list("pictures", 1)) {
        c.pictures.push_back(picture.asNonEmptyText());
        if (std::count(c.pictures.begin(), c.pictures.end(), c.pictures.back()) > 1)
            picture.fail("is already in the list");
    }
    c.perPack = cards.integer("perPack", 1, 10);
    for (const ContentNode& picture : cards.list("album")) c.album.push_back(picture.asNonEmptyText());
    c.panel = PanelSpec::read(cards.object("panel"), {"CardPacket", "cardPacketOpen", "Cardback", "Holder", "Card",
                                                      "CardName", "TapHint"});
    c.energy = ParticleSpec::read(cards.object("energy"));
    c.reveal = ParticleSpec::read(cards.object("reveal"));
    c.finale = ParticleSpec::read(cards.object("finale"));
    c.albumButton = readWidgetSpec(cards.object("albumButton"));
    c.book = PanelSpec::read(cards.object("book"), {"Book", "Title", "Pocket", "Slot", "SlotName", "CounterTxt",
                                                    "PrevPageBtn", "NextPageBtn", "AlbumCloseBtn"});
    c.columns = cards.integer("columns", 1, 8);
    c.rows = cards.integer("rows", 1, 6);
    c.pocketSpacing = cards.vec2("pocketSpacing", 10, 2000);
    return c;
}

void buildCards(StoreContext& store) {
    buildPackPictures(store);
    CardBook& book = buildBook(store);
    buildPackPanel(store, book);
}

}  // namespace cardgame
