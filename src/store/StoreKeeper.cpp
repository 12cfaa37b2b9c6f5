#include "store/StoreKeeper.h"

#include <algorithm>

#include "cards/CardBook.h"
#include "platform/anim/Animator.h"
#include "store/CardBoardBox.h"
#include "store/Catalogue.h"
#include "store/DetectCollision.h"
#include "store/Placement.h"
#include "store/Shelf.h"
#include "store/StoreMemory.h"
#include "store/StoreProduct.h"

namespace cardgame {

namespace {

// A shelf of the room is named after its kind and its number, a bought one after its kind alone.
std::string kindOf(const std::string& name) {
    for (std::string_view kind : {Catalogue::kSmallShelf, Catalogue::kLargeShelf})
        if (name == kind || name.rfind(std::string(kind) + " ", 0) == 0) return std::string(kind);
    return {};
}

// Units in a slot, with those on their way into it (under its markers until they land).
StoreSnapshot::Slot contents(const Placement& slot, const GameObject& object) {
    StoreSnapshot::Slot out{slot.product_ID, object.transform().childCount()};
    for (const Ref<GameObject>& marker : slot.placements) {
        if (!marker) continue;
        for (GameObject* unit : marker->transform().children()) {
            const Ref<StoreProduct> product = unit->getComponent<StoreProduct>();
            if (!product) continue;
            ++out.count;
            if (out.product == 0) out.product = product->Product_ID;
        }
    }
    if (out.count == 0) out.product = 0;
    return out;
}

}  // namespace

void StoreKeeper::describe(TypeBuilder<StoreKeeper>& t) {
    t.name("StoreKeeper");
    t.field("boxDeliveryPoint", &StoreKeeper::boxDeliveryPoint);
    t.field("shelfDeliveryPoint", &StoreKeeper::shelfDeliveryPoint);
    t.field("boxSpacing", &StoreKeeper::boxSpacing);
    t.field("authoredName", &StoreKeeper::authoredName);
    t.operation("Keep", &StoreKeeper::Keep);
}

void StoreKeeper::start() {
    for (const Resumed& r : resumed) {
        if (!r.box) continue;
        if (r.rewarded) {
            r.box->MakeVideo();
            r.box->time = r.seconds;
        }
        if (r.open)
            if (const Ref<Animator> lid = r.box->gameObject().getComponent<Animator>()) lid->play("Box_Open");
    }
    resumed.clear();
}

void StoreKeeper::update() {
    sinceKept += runtime().clock().unscaledDeltaTime();
    if (sinceKept < kKeepSeconds) return;
    keep(false);
}

void StoreKeeper::onApplicationPause(bool paused) {
    if (paused) Keep();
}

void StoreKeeper::onApplicationQuit() {
    Keep();
}

void StoreKeeper::Keep() {
    keep(true);
}

void StoreKeeper::keep(bool final) {
    sinceKept = 0;
    runtime().service<StoreMemory>().keep(capture(), final);
}

void StoreKeeper::resumeBox(const Ref<CardBoardBox>& box, const StoreSnapshot::Box& kept) {
    resumed.push_back({box, kept.open, kept.rewarded, kept.seconds});
}

StoreSnapshot StoreKeeper::capture() {
    StoreSnapshot s;
    captureShelves(s);
    captureBoxes(s);
    for (const ProductData* record : Catalogue::of(runtime()).records())
        if (record) s.prices.push_back({record->Product_ID, record->Product_Price});
    if (const Ref<DetectCollision> detect = DetectCollision::instance(runtime()); detect && detect->NameTxt)
        if (detect->NameTxt->text != authoredName) s.name = detect->NameTxt->text;
    // The book's panel is hidden but for while it is looked at.
    if (const Ref<CardBook> book = runtime().findObjectOfType<CardBook>(true)) s.cards = book->CollectCards;
    return s;
}

void StoreKeeper::captureShelves(StoreSnapshot& s) {
    for (const Ref<Shelf>& shelf : runtime().findObjectsOfType<Shelf>()) {
        const Ref<GameObject> root = shelf->mainShelf();
        if (!root) continue;
        StoreSnapshot::Shelf kept{root->name(),
                                  kindOf(root->name()),
                                  root->transform().position(),
                                  root->transform().rotation(),
                                  {}};
        if (kept.kind.empty()) continue;
        // One carried or on its way is put down where bought shelves arrive.
        if (shelf->moving() && shelfDeliveryPoint) {
            kept.at = shelfDeliveryPoint->transform().position();
            kept.turn = shelfDeliveryPoint->transform().rotation();
        }
        for (const Ref<GameObject>& part : shelf->shelfParts) {
            const Ref<Placement> slot = part ? part->getComponent<Placement>() : Ref<Placement>();
            kept.slots.push_back(slot ? contents(*slot, *part) : StoreSnapshot::Slot{});
        }
        s.shelves.push_back(std::move(kept));
    }
}

void StoreKeeper::captureBoxes(StoreSnapshot& s) {
    const Ref<DetectCollision> detect = DetectCollision::instance(runtime());
    const Ref<GameObject> thrown = detect ? detect->AllObjectParent : Ref<GameObject>();
    std::vector<Ref<CardBoardBox>> carried;
    float nextAtPoint = 0;  // along the delivery point's row, past the boxes waiting there
    for (const Ref<CardBoardBox>& box : runtime().findObjectsOfType<CardBoardBox>()) {
        GameObject& object = box->gameObject();
        // A binned box is untagged on its way into the bin.
        if (object.tag() != DetectCollision::kBox) continue;
        const Ref<GameObject> parent = object.transform().parent();
        StoreSnapshot::Box kept;
        if (!parent)
            kept.lies = StoreSnapshot::Lies::Room;
        else if (parent == thrown)
            kept.lies = StoreSnapshot::Lies::Thrown;
        else if (parent == boxDeliveryPoint)
            kept.lies = StoreSnapshot::Lies::DeliveryPoint;
        else {
            carried.push_back(box);
            continue;
        }
        if (kept.lies == StoreSnapshot::Lies::DeliveryPoint)
            nextAtPoint = std::max(nextAtPoint, object.transform().localPosition().x + boxSpacing);
        kept.name = object.name();
        kept.product = box->ProductId;
        kept.count = box->productCount();
        kept.at = object.transform().position();
        kept.turn = object.transform().rotation();
        const Ref<Animator> lid = object.getComponent<Animator>();
        kept.open = lid && lid->currentState() == "Box_Open";
        kept.rewarded = box->isVideo;
        kept.seconds = box->isVideo ? std::max(0.0f, box->time) : 0;
        s.boxes.push_back(std::move(kept));
    }
    // A box in the hands is put down at the delivery point, closed.
    for (const Ref<CardBoardBox>& box : carried) {
        StoreSnapshot::Box kept;
        kept.name = box->gameObject().name();
        kept.product = box->ProductId;
        kept.count = box->productCount();
        kept.rewarded = box->isVideo;
        kept.seconds = box->isVideo ? std::max(0.0f, box->time) : 0;
        if (boxDeliveryPoint) {
            const Transform& point = boxDeliveryPoint->transform();
            kept.lies = StoreSnapshot::Lies::DeliveryPoint;
            kept.at = point.position() + point.rotation() * Vec3(nextAtPoint, 0, 0);
            kept.turn = point.rotation();
            nextAtPoint += boxSpacing;
        }
        s.boxes.push_back(std::move(kept));
    }
}

}  // namespace cardgame
