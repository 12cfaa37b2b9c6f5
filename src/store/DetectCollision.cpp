#include "store/DetectCollision.h"

#include <algorithm>

#include "ads/Ads_Manager.h"
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/device/SavedSettings.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastFilter.h"
#include "platform/scene/Singleton.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/Widget.h"
#include "store/CardBoardBox.h"
#include "store/ClientPos.h"
#include "store/Placement.h"
#include "store/SetOutline.h"
#include "store/Shelf.h"
#include "store/StoreHandler.h"
#include "tutorial/Tutorial.h"

namespace cardgame {

namespace {

void show(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void DetectCollision::describe(TypeBuilder<DetectCollision>& t) {
    t.name("DetectCollision");
    t.field("gameManager", &DetectCollision::gameManager);
    t.field("hit", [](const DetectCollision& d) {
        return d.hit && d.hit->collider ? Ref<GameObject>(&d.hit->gameObject()) : Ref<GameObject>();
    });
    t.field("cam", &DetectCollision::cam);
    t.field("setOutline", &DetectCollision::setOutline);
    t.field("boardOutline", &DetectCollision::boardOutline);
    t.field("RayLength", &DetectCollision::RayLength);
    t.field("isUpdateTitle", &DetectCollision::isUpdateTitle);
    t.field("StoreNameBtn", &DetectCollision::StoreNameBtn);
    t.field("NameTxt", &DetectCollision::NameTxt);
    t.field("NameInputTxt", &DetectCollision::NameInputTxt);
    t.field("isdetect", &DetectCollision::isdetect);
    t.field("ispikBox", &DetectCollision::ispikBox);
    t.field("BoxPikBtn", &DetectCollision::BoxPikBtn);
    t.field("BoxThrowBtn", &DetectCollision::BoxThrowBtn);
    t.field("BoxPlaceBtn", &DetectCollision::BoxPlaceBtn);
    t.field("BoxOpenBtn", &DetectCollision::BoxOpenBtn);
    t.field("placementNotify", &DetectCollision::placementNotify);
    t.field("cardBox", &DetectCollision::cardBox);
    t.field("isItemPik", &DetectCollision::isItemPik);
    t.field("ItemPikBtn", &DetectCollision::ItemPikBtn);
    t.field("ItemBox", &DetectCollision::ItemBox);
    t.field("packetsImgs", &DetectCollision::packetsImgs);
    t.field("TouchControlls", &DetectCollision::TouchControlls);
    t.field("inGameScreen", &DetectCollision::inGameScreen);
    t.field("shelfPikBtn", &DetectCollision::shelfPikBtn);
    t.field("shelfPlaceBtn", &DetectCollision::shelfPlaceBtn);
    t.field("shelfRotateBtn", &DetectCollision::shelfRotateBtn);
    t.field("shelfPikPos", &DetectCollision::shelfPikPos);
    t.field("shelfDumyPos", &DetectCollision::shelfDumyPos);
    t.field("vegieShelfPos", &DetectCollision::vegieShelfPos);
    t.field("shelfParent", &DetectCollision::shelfParent);
    t.field("shelf", &DetectCollision::shelf);
    t.field("tempPlace", &DetectCollision::tempPlace);
    t.field("ShekfPikImg", &DetectCollision::ShekfPikImg);
    t.field("BoxItems", &DetectCollision::BoxItems);
    t.field("placementColliders", &DetectCollision::placementColliders);
    t.field("itemcount", &DetectCollision::itemcount);
    t.field("t", &DetectCollision::t);
    t.field("setPriceId", &DetectCollision::setPriceId);
    t.field("ProductsDetails", [](const DetectCollision& d) {
        std::vector<std::string> names;
        for (const ProductData* r : d.ProductsDetails) names.push_back(r ? r->ProductName : std::string());
        return names;
    });
    t.field("SetPriceBtn", &DetectCollision::SetPriceBtn);
    t.field("SetPricePanel", &DetectCollision::SetPricePanel);
    t.field("clientPos", &DetectCollision::clientPos);
    t.field("DefaultclientPos", &DetectCollision::DefaultclientPos);
    t.field("PlayPanel", &DetectCollision::PlayPanel);
    t.field("Leave_ChashierDesk", &DetectCollision::Leave_ChashierDesk);
    t.field("isPlayCards", &DetectCollision::isPlayCards);
    t.field("WallBtn", &DetectCollision::WallBtn);
    t.field("FloorBtn", &DetectCollision::FloorBtn);
    t.field("isCustom", &DetectCollision::isCustom);
    t.field("boxPikPos", &DetectCollision::boxPikPos);
    t.field("BoxItemHolder", &DetectCollision::BoxItemHolder);
    t.field("ItemsCounter", &DetectCollision::ItemsCounter);
    t.field("trashPos", &DetectCollision::trashPos);
    t.field("AllObjectParent", &DetectCollision::AllObjectParent);
    t.field("NotifyPlace", &DetectCollision::NotifyPlace);
    t.field("CardPacket", &DetectCollision::CardPacket);
    t.field("CardPikPanel", &DetectCollision::CardPikPanel);
    t.field("ItemBoxParent", &DetectCollision::ItemBoxParent);
    t.field("ItemOpenBtn", &DetectCollision::ItemOpenBtn);
    t.field("carried", &DetectCollision::carried);
    t.field("onBin", &DetectCollision::onBin);
    t.operation("PikBox", &DetectCollision::PikBox);
    t.operation("OpenBox", &DetectCollision::OpenBox);
    t.operation("PlaceBoxItem", &DetectCollision::PlaceBoxItem);
    t.operation("ThrowBox", &DetectCollision::ThrowBox);
    t.operation("DiscardBox", &DetectCollision::DiscardBox);
    t.operation("SetBoxPlaceBtn", &DetectCollision::SetBoxPlaceBtn);
    t.operation("PikItem", &DetectCollision::PikItem);
    t.operation("SetCardPacket", &DetectCollision::SetCardPacket);
    t.operation("OpenItemBox", &DetectCollision::OpenItemBox);
    t.operation("BackToGame", &DetectCollision::BackToGame);
    t.operation("ResetPikItem", &DetectCollision::ResetPikItem);
    t.operation("PikShelf", &DetectCollision::PikShelf);
    t.operation("PlaceShelf", &DetectCollision::PlaceShelf);
    t.operation("RotateShelf", &DetectCollision::RotateShelf);
    t.operation("DisablePlaceBtns", &DetectCollision::DisablePlaceBtns);
    t.field("storeHandler", &DetectCollision::storeHandler);
    t.field("VideoBox", &DetectCollision::VideoBox);
    t.operation("FindClientPos", &DetectCollision::FindClientPos);
    t.operation("SpawnVideoBox", &DetectCollision::SpawnVideoBox);
    t.operation("SetColliderStatus", &DetectCollision::SetColliderStatus);
    t.operation("UpdateStoreTitle", &DetectCollision::UpdateStoreTitle);
    t.operation("IsPointerOverUIObject", &DetectCollision::IsPointerOverUIObject);
    t.operation("SetUpSelfCollider", &DetectCollision::SetUpSelfCollider);
    describePriceSetting(t);
}

Ref<DetectCollision> DetectCollision::instance(Runtime& runtime) {
    return instanceOf<DetectCollision>(runtime);
}

void DetectCollision::awake() {
    claimIfNone(*this);
}

void DetectCollision::start() {
    mediation = Ads_Manager::instance(runtime());
    gameManager = GameManager::instance(runtime());
    cam = Camera::main(runtime());
    isdetect = true;
    FindClientPos();
    invoke("SpawnVideoBox", kFirstVideoBoxSeconds);
}

void DetectCollision::SpawnVideoBox() {
    if (storeHandler) VideoBox = storeHandler->InstanciateRewardedBox();
    invoke("SpawnVideoBox", kVideoBoxEverySeconds);
}

void DetectCollision::update() {
    if (runtime().service<Input>().pointerWentUp()) t = 0;
    if (isdetect)
        freeAim();
    else if (ispikBox)
        carryAim();
    else
        dropHighlight();
}

std::optional<RaycastHit> DetectCollision::castAim(float length) {
    if (!cam) return std::nullopt;
    const Transform& eye = cam->transform();
    ray = Ray{eye.position(), eye.forward()};
    // What sits at the carry point (the carried box, one whose throw is waiting) never stops the aim.
    RaycastFilter filter;
    filter.triggers = TriggerHits::Ignore;
    filter.layerMask = kAllLayers & ~(1u << Shelf::kFrameLayer);
    if (boxPikPos) filter.ignore.push_back(boxPikPos);
    if (ItemBoxParent && ItemBoxParent != boxPikPos) filter.ignore.push_back(ItemBoxParent);
    return runtime().service<PhysicsWorld>().raycast(ray, length, filter);
}

// The bin lights only while the aim is on it, so a throw bins the box only when aimed at the bin.
void DetectCollision::carryAim() {
    onBin = false;
    std::optional<RaycastHit> found = castAim(kRayLength);
    if (!found) return;
    hit = found;
    GameObject& target = found->gameObject();
    const std::string& tag = target.tag();
    if (tag == kDustbin) {
        onBin = true;
        if (const Ref<SetOutline> outline = target.getComponent<SetOutline>())
            highlight(outline);
        else
            dropHighlight();
    } else if (setOutline) {
        dropHighlight();
    }
    if (tag == kPlacement) {
        const Ref<Placement> slot = target.getComponent<Placement>();
        if (tempPlace && tempPlace != Ref<GameObject>(&target)) leaveSlot();
        tempPlace = Ref<GameObject>(&target);
        if (slot) slot->CheckPlace(carried ? carried->ProductId : 0);
    } else if (tempPlace) {
        leaveSlot();
        SetBoxPlaceBtn(false);
    }
}

void DetectCollision::leaveSlot() {
    if (!tempPlace) return;
    const Ref<Placement> slot = tempPlace->getComponent<Placement>();
    if (!slot) return;
    if (slot->mesh) slot->mesh->Hide();
    slot->SetUpOutlineProducts({0, 1, 0, 1}, false);
}

void DetectCollision::PikBox() {
    if (!ispikBox && !isdetect) return;
    if (!cardBox || cardBox->tag() != kBox) return;
    const Ref<CardBoardBox> box = cardBox->getComponent<CardBoardBox>();
    if (!box || box == carried) return;
    if (carried) return;  // one box at a time
    isdetect = false;
    ispikBox = true;
    carried = box;
    // A pick-up starts with nothing listed: only this box's products can be placed.
    BoxItems.clear();
    itemcount = 0;
    tempPlace = {};
    NotifyPlace = {};
    SetColliderStatus(true);
    if (gameManager) gameManager->play(gameManager->BoxPikFx);
    box->PikBox(boxPikPos ? *boxPikPos : cam->gameObject());
    SavedSettings& settings = runtime().service<SavedSettings>();
    if (settings.getInt("setBox") == 0) {
        if (const Ref<Tutorial> tutorial = Tutorial::instance(runtime())) tutorial->PikBox();
        settings.setInt("setBox", 1);
    }
    if (setOutline) {
        setOutline->OutlineDisable();
        setOutline = {};
    }
    show(BoxPikBtn, false);
    show(BoxOpenBtn, false);
    show(BoxPlaceBtn, false);
    // A player who has never placed a product throws a box only once it is empty.
    show(BoxThrowBtn, settings.getInt("setItem") != 0);
}

void DetectCollision::boxInHands(CardBoardBox& box) {
    if (!ispikBox || carried != Ref<CardBoardBox>(&box) || box.opened()) return;
    show(BoxOpenBtn, true);
}

void DetectCollision::OpenBox() {
    // Only the box in the hands, once per carry.
    if (!ispikBox || !carried || carried->opened()) return;
    show(BoxOpenBtn, false);
    if (gameManager) gameManager->play(gameManager->BoxOpenFx);
    carried->OpenBox();
    SetUpSelfCollider(false);
    if (const Ref<Tutorial> tutorial = Tutorial::instance(runtime()))
        tutorial->ShowTutorial("Place the Card Box on the rack!");
    if (itemcount == 0) show(BoxThrowBtn, true);
}

void DetectCollision::showItemsCounter(int count) {
    if (!ItemsCounter) return;
    ItemsCounter->setText(count > 0 ? "Items in Box : " + std::to_string(count) : "No Items in Box!");
}

void DetectCollision::SetBoxPlaceBtn(bool en) {
    if (carried) carried->SetPlaceBtn(en && itemcount > 0);
}

void DetectCollision::PlaceBoxItem() {
    if (!ispikBox || !carried) return;
    if (gameManager) gameManager->play(gameManager->ItemPlaceFx);
    SavedSettings& settings = runtime().service<SavedSettings>();
    const Ref<Tutorial> tutorial = Tutorial::instance(runtime());
    if (tutorial) tutorial->DisableTutorial();
    if (settings.getInt("setItem") == 0) {
        if (tutorial) tutorial->ItemPlace();
        settings.setInt("setItem", 1);
    }
    if (NotifyPlace) NotifyPlace->ProductPlacement();
    showItemsCounter(itemcount);
    if (itemcount <= 0) {
        SetBoxPlaceBtn(false);
        show(BoxThrowBtn, true);
        // Only while the bin has yet to be used: later boxes are the player's own business.
        if (tutorial && settings.getInt("setTrash") == 0) {
            tutorial->ShowTutorial("Discard Box into Trash Bin!");
            tutorial->LookTowardsNext(tutorial->LookDustbin);
        }
    }
}

void DetectCollision::ThrowBox() {
    if (!ispikBox) return;
    const Ref<CardBoardBox> box = carried;
    const bool intoBin = onBin && setOutline && setOutline->gameObject().tag() == kDustbin;
    if (box && intoBin) {
        if (gameManager) gameManager->play(gameManager->TrashThrowFx);
        GameObject& bin = setOutline->gameObject();
        Ref<Animator> binAnim = bin.getComponent<Animator>();
        if (!binAnim && bin.transform().parent())
            binAnim = bin.transform().parent()->getComponent<Animator>();
        if (binAnim) binAnim->play("Trash");
        box->gameObject().setTag("Untagged");
        SavedSettings& settings = runtime().service<SavedSettings>();
        if (settings.getInt("setTrash") == 0) {
            if (const Ref<Tutorial> tutorial = Tutorial::instance(runtime())) tutorial->TrashBox();
            invoke("DiscardBox", 1.0);
            settings.setInt("setTrash", 1);
        }
        endCarry();
        box->DestroyBox();
        return;
    }
    if (box) {
        if (gameManager) gameManager->play(gameManager->BoxThrowFx);
        box->ThrowBox();
    }
    endCarry();
}

void DetectCollision::DiscardBox() {
    const Ref<Tutorial> tutorial = Tutorial::instance(runtime());
    if (!tutorial) return;
    tutorial->ShowTutorial("Set the Price of cards!");
    tutorial->LookTowardsNext(tutorial->LookSetPrice);
}

void DetectCollision::boxVanished(CardBoardBox& box) {
    if (carried == Ref<CardBoardBox>(&box)) endCarry();
}

void DetectCollision::endCarry() {
    leaveSlot();
    // What was not placed stays in the box.
    BoxItems.clear();
    itemcount = 0;
    tempPlace = {};
    NotifyPlace = {};
    carried = {};
    onBin = false;
    dropHighlight();
    isdetect = true;
    ispikBox = false;
    SetColliderStatus(false);
    SetUpSelfCollider(true);
    show(BoxItemHolder, false);
    show(BoxOpenBtn, false);
    show(BoxPlaceBtn, false);
    show(BoxThrowBtn, false);
}

void DetectCollision::PikItem() {
    if (isItemPik) return;
    show(ItemPikBtn, false);
    if (!ItemBox) return;
    // The product may have left its slot since it was aimed (a customer's hands, the counter).
    const Ref<GameObject> parent = ItemBox->transform().parent();
    const Ref<Placement> slot = parent ? parent->getComponent<Placement>() : Ref<Placement>();
    if (!slot || !slot->Equiped ||
        std::find(slot->Products.begin(), slot->Products.end(), ItemBox) == slot->Products.end())
        return;
    isItemPik = true;
    show(ItemOpenBtn, true);
    const int id = slot->PikProductPlayer(ItemBoxParent ? *ItemBoxParent : cam->gameObject());
    SetCardPacket(id);
}

void DetectCollision::SetCardPacket(int id) {
    if (!CardPacket || id < 0 || id >= static_cast<int>(packetsImgs.size())) return;
    CardPacket->setSprite(packetsImgs[static_cast<size_t>(id)]);
}

void DetectCollision::OpenItemBox() {
    if (!ItemBox) return;
    ItemBox->transform().setParent(AllObjectParent.get());
    runtime().destroy(ItemBox);
    ItemBox = {};
    show(ItemOpenBtn, false);
    show(TouchControlls, false);
    show(inGameScreen, false);
    show(CardPikPanel, true);
}

void DetectCollision::BackToGame() {
    show(TouchControlls, true);
    show(inGameScreen, true);
    show(CardPikPanel, false);
}

Ref<Shelf> DetectCollision::aimedShelfBody() const {
    if (!shelf || shelf->transform().childCount() == 0) return {};
    return shelf->transform().child(0)->getComponent<Shelf>();
}

void DetectCollision::PikShelf() {
    if (!isdetect) return;
    const Ref<Shelf> body = aimedShelfBody();
    if (!body || body->moving() || body->shelfChilds > 0 || !shelfPikPos) return;
    if (gameManager) gameManager->play(gameManager->BoxPikFx);
    isdetect = false;
    dropHighlight();
    show(shelfPikBtn, false);
    body->PikShelf(*shelfPikPos);
    show(shelfPlaceBtn, true);
    show(shelfRotateBtn, true);
}

// A refused placement keeps the shelf in the hands and the controls up: the player moves or turns
// the preview and presses again.
void DetectCollision::PlaceShelf() {
    const Ref<Shelf> body = aimedShelfBody();
    if (isdetect || ispikBox || !body) return;
    if (gameManager) gameManager->play(gameManager->ItemPlaceFx);
    if (body->PlaceShelf()) isdetect = true;
}

void DetectCollision::RotateShelf() {
    if (isdetect || ispikBox) return;
    if (const Ref<Shelf> body = aimedShelfBody()) body->RotateShelf();
}

void DetectCollision::DisablePlaceBtns() {
    show(shelfPlaceBtn, false);
    show(shelfRotateBtn, false);
}

void DetectCollision::freeAim() {
    std::optional<RaycastHit> found = castAim(RayLength);
    // Nothing within reach (the sky, the far end of the street): everything stays as it was.
    if (!found) return;
    hit = found;
    GameObject& target = found->gameObject();
    const std::string& tag = target.tag();

    if (const Ref<SetOutline> outline = target.getComponent<SetOutline>()) {
        highlight(outline);
        if (tag == kBox) cardBox = Ref<GameObject>(&target);
        show(BoxPikBtn, tag == kBox);
        if (tag == kShelf) shelf = target.transform().parent();
        // A shelf on its way to where it was placed is picked up again once it has settled.
        const Ref<Shelf> body = tag == kShelf ? target.getComponent<Shelf>() : Ref<Shelf>();
        show(shelfPikBtn, body && !body->moving());
        // The buttons of the other targets go too, so looking from a product or a wall to a box
        // never leaves two actions offered at once.
        aimPriceLable(nullptr);
        aimItemBox(nullptr);
        aimAIPlayer(nullptr);
        aimWallOrFloor(nullptr, nullptr);
        aimNameBoard(nullptr);
        return;
    }

    if (setOutline) {
        dropHighlight();
        cardBox = {};
        shelf = {};
        show(BoxPikBtn, false);
        show(shelfPikBtn, false);
    }
    resetShelfPikImg(runtime().service<Input>().pointerWentUp(), tag == kPlacement);
    aimPriceLable(tag == kPriceLable ? &target : nullptr);
    aimItemBox(tag == kItemBox ? &target : nullptr);
    aimAIPlayer(tag == kAIPlayer ? &target : nullptr);
    aimWallOrFloor(tag == kWall ? &target : nullptr, tag == kFloor ? &target : nullptr);
    aimNameBoard(tag == kNameBoard ? &target : nullptr);
}

void DetectCollision::highlight(const Ref<SetOutline>& outline) {
    if (outline != setOutline) {
        if (setOutline) setOutline->OutlineDisable();
        setOutline = outline;
    }
    setOutline->OutlineEnable();
}

void DetectCollision::dropHighlight() {
    if (!setOutline) return;
    runtime().log().write(setOutline->gameObject().name());
    setOutline->OutlineDisable();
    setOutline = {};
}

void DetectCollision::resetShelfPikImg(bool released, bool onSlot) {
    if (onSlot && !released) return;
    if (!onSlot) t = 0;
    if (!ShekfPikImg) return;
    ShekfPikImg->setFillAmount(0);
    show(ShekfPikImg->transform().parent(), false);
}

// The label's slot is the first child of the label's parent. The product being priced stays while
// the panel is open, so a step or drag never lands on a product the panel does not show.
void DetectCollision::aimPriceLable(GameObject* label) {
    if (!label) {
        show(SetPriceBtn, false);
        return;
    }
    if (pricePanelOpen()) return;
    const Ref<GameObject> owner = label->transform().parent();
    if (owner && owner->transform().childCount() > 0)
        if (const Ref<Placement> slot = owner->transform().child(0)->getComponent<Placement>())
            setPriceId = slot->product_ID;
    show(SetPriceBtn, true);
}

void DetectCollision::aimItemBox(GameObject* product) {
    if (!product) {
        show(ItemPikBtn, false);
        if (!isItemPik) ItemBox = {};
        return;
    }
    if (isItemPik) return;
    ItemBox = Ref<GameObject>(product);
    show(ItemPikBtn, true);
}

void DetectCollision::aimAIPlayer(GameObject* player) {
    if (!player) {
        isPlayCards = false;
        show(PlayPanel, false);
    } else if (!isPlayCards) {
        isPlayCards = true;
        show(PlayPanel, true);
    }
}

// The wall and floor share `isCustom`: aiming at one shows its button and hides the other's. Both
// leave before either shows, so a look from the floor to a wall shows the wall's button at once.
void DetectCollision::aimWallOrFloor(GameObject* wall, GameObject* floor) {
    if (!wall) {
        isCustom = false;
        show(WallBtn, false);
    }
    if (!floor) {
        isCustom = false;
        show(FloorBtn, false);
    }
    if ((wall || floor) && !isCustom) {
        isCustom = true;
        show(wall ? WallBtn : FloorBtn, true);
    }
}

void DetectCollision::aimNameBoard(GameObject* board) {
    if (!board) {
        if (!boardOutline) return;
        isUpdateTitle = false;
        boardOutline->Disable();
        boardOutline = {};
        show(StoreNameBtn, false);
        return;
    }
    if (isUpdateTitle) return;
    const Ref<Outline> outline = board->getComponent<Outline>();
    if (!outline) return;
    isUpdateTitle = true;
    boardOutline = outline;
    boardOutline->Enable();
    show(StoreNameBtn, true);
}

void DetectCollision::FindClientPos() {
    for (const Ref<GameObject>& point : runtime().findAllWithTag(kClientPos)) {
        const Ref<ClientPos> pos = point->getComponent<ClientPos>();
        if (!pos || !pos->haveItems) continue;
        if (std::find(clientPos.begin(), clientPos.end(), point) == clientPos.end())
            clientPos.push_back(point);
    }
}

void DetectCollision::AddCollider(const Ref<Collider>& col) {
    placementColliders.push_back(col);
    SetColliderStatus(ispikBox);
}

void DetectCollision::SetColliderStatus(bool en) {
    for (const Ref<Collider>& col : placementColliders)
        if (col) col->setEnabled(en);
}

// The store name is not saved: each entry to the store shows the board's own text. The field holds
// at most kStoreNameLimit characters; an entry with nothing but spaces keeps the name the board shows.
void DetectCollision::UpdateStoreTitle() {
    if (!NameTxt || !NameInputTxt) return;
    const std::string name = trimmed(NameInputTxt->text());
    if (name.empty()) return;
    NameTxt->setText(name);
}

bool DetectCollision::IsPointerOverUIObject() {
    const Vec2 pointer = runtime().service<Input>().pointerPosition();
    return !runtime().service<UiRaycaster>().raycastAll(pointer).empty();
}

void DetectCollision::SetUpSelfCollider(bool en) {
    for (const Ref<Shelf>& each : runtime().findObjectsOfType<Shelf>()) each->SetSelfCollider(en);
}

ProductData* DetectCollision::productRecord(int id) const {
    if (id < 0 || id >= static_cast<int>(ProductsDetails.size())) return nullptr;
    return ProductsDetails[static_cast<size_t>(id)];
}

}  // namespace cardgame
