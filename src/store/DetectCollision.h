#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Outline.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "store/ProductData.h"

namespace cardgame {

class Ads_Manager;
class CardBoardBox;
class GameManager;
class Placement;
class SetOutline;
class Shelf;
class StoreHandler;

// The store's interaction controller. Every frame it casts the aim ray from the centre of the view,
// highlights what the player looks at and shows the action buttons that belong to it. It keeps the
// registry of shelf-slot colliders (aimable only while a box is carried), the list of shopping points
// that have held stock, and the store's name board.
//
// Three states: free aim (`isdetect`), carrying a box (`ispikBox`), and occupied (neither: carrying a
// shelf, at the order desk or at the checkout). The carrying aim, the box, product, price and
// shelf-moving actions come with those features; their buttons are here so the aim can show them.
class DetectCollision : public Component {
  public:
    static constexpr float kRayLength = 4;
    // The longest store name the board takes, in characters. An empty entry keeps the board's name.
    static constexpr int kStoreNameLimit = 20;
    // A free rewarded box comes this long after the store starts, then at every interval after it.
    static constexpr double kFirstVideoBoxSeconds = 90;
    static constexpr double kVideoBoxEverySeconds = 150;

    // Tags the aim tests.
    static constexpr const char* kBox = "Box";
    static constexpr const char* kShelf = "Shelf";
    static constexpr const char* kPlacement = "Placement";
    static constexpr const char* kPriceLable = "PriceLable";
    static constexpr const char* kItemBox = "ItemBox";
    static constexpr const char* kAIPlayer = "AIPlayer";
    static constexpr const char* kWall = "Wall";
    static constexpr const char* kFloor = "Floor";
    static constexpr const char* kNameBoard = "NameBoard";
    static constexpr const char* kDustbin = "Dustbin";
    static constexpr const char* kClientPos = "ClientPos";

    float RayLength = kRayLength;
    bool isUpdateTitle = false;
    Ref<GameObject> StoreNameBtn;
    Ref<Text3D> NameTxt;
    Ref<InputField> NameInputTxt;
    bool isdetect = false;
    bool ispikBox = false;
    Ref<GameObject> BoxPikBtn, BoxThrowBtn, BoxPlaceBtn, BoxOpenBtn;
    Ref<GameObject> placementNotify;
    bool isItemPik = false;
    Ref<GameObject> ItemPikBtn;
    Ref<GameObject> ItemBox;  // the product aimed at on a shelf, then the product taken
    std::vector<Sprite> packetsImgs;
    Ref<GameObject> TouchControlls;
    Ref<GameObject> inGameScreen;
    Ref<GameObject> shelfPikBtn, shelfPlaceBtn, shelfRotateBtn;
    // Moving a shelf: where the carried shelf goes, the parents of its preview in front of the
    // player (a vegetable shelf's own), and the parent of placed shelves, at the world's origin.
    Ref<GameObject> shelfPikPos, shelfDumyPos, vegieShelfPos, shelfParent;
    Ref<Image> ShekfPikImg;
    std::vector<Ref<GameObject>> BoxItems;  // the opened box's products, first taken first
    std::vector<Ref<Collider>> placementColliders;
    int itemcount = 0;
    float t = 0;
    std::vector<ProductData*> ProductsDetails;  // the run's records, by product identifier
    Ref<GameObject> SetPriceBtn, SetPricePanel;
    // The price panel's widgets (PriceSetting.cpp). The slider commits a price only while pressed.
    bool SetValue = false;
    Ref<Image> ProductImg;
    Ref<Text> ProductTitle, PriceTxt, CostTxt, ProfitTxt, MarketValueTxt;
    Ref<Slider> ValueSlider;
    // The rewarded-video mark beside the profit.
    Ref<GameObject> ProfitVideoIcon;
    std::vector<Ref<GameObject>> clientPos;  // shopping points whose slots have held stock
    Ref<GameObject> DefaultclientPos;        // where customers go while no shopping point has held stock
    Ref<GameObject> PlayPanel;
    Ref<GameObject> Leave_ChashierDesk;  // leaves the checkout counter; hidden during a sale
    bool isPlayCards = false;
    Ref<GameObject> WallBtn, FloorBtn;
    bool isCustom = false;
    // The carry: the point under the eye that holds the carried box, the counter of what is left in
    // it, the bin's drop point and the parent of what lies in the store.
    Ref<GameObject> boxPikPos;
    Ref<GameObject> BoxItemHolder;
    Ref<Text> ItemsCounter;
    Ref<GameObject> trashPos;
    Ref<GameObject> AllObjectParent;
    // The slot that last armed the place button; its ProductPlacement runs on the next press.
    Ref<Placement> NotifyPlace;
    // The pack panel a product taken from a shelf opens, and its picture.
    Ref<Image> CardPacket;
    Ref<GameObject> CardPikPanel;
    Ref<GameObject> ItemBoxParent;  // where a product taken from a shelf goes: the hand
    Ref<GameObject> ItemOpenBtn;    // opens the pack in the hand
    Ref<StoreHandler> storeHandler;
    Ref<GameObject> VideoBox;  // the latest rewarded box

    static void describe(TypeBuilder<DetectCollision>& t);
    static void describePriceSetting(TypeBuilder<DetectCollision>& t);
    // The live instance of this run, or null.
    static Ref<DetectCollision> instance(Runtime& runtime);

    void awake() override;
    void start() override;
    void update() override;

    // Adds the stocked shopping points not yet listed; nothing is ever removed.
    void FindClientPos();
    void AddCollider(const Ref<Collider>& col);
    void SetColliderStatus(bool en);
    void UpdateStoreTitle();
    bool IsPointerOverUIObject();
    // Every shelf's own collider follows `en`, except on shelves that hold products.
    void SetUpSelfCollider(bool en);
    // Makes a rewarded box and schedules the next, whether or not the last one was taken.
    void SpawnVideoBox();

    // The box and product operations, each a control's action.
    void PikBox();
    void OpenBox();
    void PlaceBoxItem();
    void ThrowBox();
    // A second after the first binning: the price task's message and view.
    void DiscardBox();
    void SetBoxPlaceBtn(bool en);
    void ProductPlace(const Ref<Placement>& place) { NotifyPlace = place; }
    void PikItem();
    void SetCardPacket(int id);
    void OpenItemBox();
    void BackToGame();
    void ResetPikItem() { isItemPik = false; }

    // The price panel (PriceSetting.cpp), each a control's action.
    static constexpr int kProfitVideoIcon = 5;   // the mark shows above this profit
    static constexpr int kProfitVideoOffer = 6;  // closing offers a video from this profit
    static constexpr double kToggleShopSeconds = 1;
    // The price button: opens the panel on the product aimed at, its slider at that product's price.
    void OpenPricePanel();
    void UpdateValue();
    void SetProductPrice();
    void SetBoolValue(bool en) { SetValue = en; }
    void ProductPriceChange(float val);
    void NextTaskOnPriceSet();
    void ToggleShop();
    void ClosePricePanel();
    void PriceReward() {}  // the video on closing the panel grants nothing
    bool pricePanelOpen() const { return SetPricePanel && SetPricePanel->activeInHierarchy(); }
    // The shelf operations, each a control's action: pick up the aimed shelf, place it where its
    // preview is (refused while the preview is red: it stays in the hands), turn the preview.
    void PikShelf();
    void PlaceShelf();
    void RotateShelf();
    void DisablePlaceBtns();

    // From the carried box: its move into the hands is over.
    void boxInHands(CardBoardBox& box);
    // From a box that is going away: a box in the hands ends the carry as a throw would.
    void boxVanished(CardBoardBox& box);
    // "Items in Box : n", or "No Items in Box!" at 0.
    void showItemsCounter(int count);
    Ref<CardBoardBox> carriedBox() const { return carried; }
    // The aim is on the bin this frame: a throw now bins the box.
    bool aimOnBin() const { return onBin; }

    // The record of a product identifier; null when there is none.
    ProductData* productRecord(int id) const;

    Ref<SetOutline> currentHighlight() const { return setOutline; }
    Ref<GameObject> aimedBox() const { return cardBox; }
    Ref<GameObject> aimedShelf() const { return shelf; }
    int priceId() const { return setPriceId; }

  private:
    // The aim ray from the camera's centre, to `length`. Shopping points' triggers never stop it.
    std::optional<RaycastHit> castAim(float length);
    void freeAim();
    void carryAim();
    // Back to free aim with nothing in the hands.
    void endCarry();
    // Hides the slot's indicator and gives its products' outlines back.
    void leaveSlot();
    void highlight(const Ref<SetOutline>& outline);
    // Switches the current highlight off and forgets it, naming it in the log.
    void dropHighlight();
    // Each takes the object aimed at when it carries the check's tag, or null when the aim is elsewhere.
    void aimPriceLable(GameObject* label);
    void aimItemBox(GameObject* product);
    void aimAIPlayer(GameObject* player);
    void aimWallOrFloor(GameObject* wall, GameObject* floor);
    void aimNameBoard(GameObject* board);
    void resetShelfPikImg(bool released, bool onSlot);
    // The slider's bounds and value for a product, changed without raising its change event.
    void fitSlider(const ProductData& record);
    void playPriceCue();
    // The Shelf of the aimed (or carried) shelf's root; null when there is none.
    Ref<Shelf> aimedShelfBody() const;

    Ref<GameManager> gameManager;
    Ray ray;
    std::optional<RaycastHit> hit;
    Ref<Camera> cam;
    Ref<SetOutline> setOutline;
    Ref<Outline> boardOutline;
    Ref<GameObject> cardBox;
    Ref<GameObject> shelf;
    Ref<GameObject> tempPlace;
    int setPriceId = 0;
    Ref<CardBoardBox> carried;
    bool onBin = false;
    Ref<Ads_Manager> mediation;
};

}  // namespace cardgame
