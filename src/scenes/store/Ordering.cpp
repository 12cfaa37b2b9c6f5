#include "scenes/store/Ordering.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/PanelToggle.h"
#include "platform/ui/ScrollView.h"
#include "scenes/store/StoreContext.h"
#include "store/Catalogue.h"
#include "store/DetectCollision.h"
#include "store/ItemPurchase.h"
#include "store/OrderDesk.h"
#include "store/StoreHandler.h"

namespace cardgame {

namespace {

float yawToward(Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    return glm::degrees(std::atan2(d.x, d.z) - std::atan2(math::kForward.x, math::kForward.z));
}

OrderDesk& buildDesk(StoreContext& store, GameObject& desk) {
    const OrderingContent& c = store.content.ordering;
    const FurniturePiece& piece = store.content.furniture.orderDesk;
    const Transform& at = desk.transform();
    OrderDesk& orderDesk = desk.addComponent<OrderDesk>();
    // The player stands in front of the desk (its +Z), facing the computer.
    const Vec3 front = at.rotation() * Vec3(0, 0, 1);
    GameObject& point = store.runtime.createObject("OrderPoint", &desk);
    point.transform().setLocalPosition({0, 0, piece.size.z / 2 + c.standDistance});
    const Vec3 stand = point.transform().position();
    orderDesk.orderPoint = point;
    orderDesk.backPos = stand + front * c.backDistance;
    orderDesk.orderRot = {0, yawToward(stand, at.position()), 0};
    orderDesk.orderLeaveRot = orderDesk.orderRot;
    orderDesk.t = c.walkSeconds;
    orderDesk.reach = c.reach;
    orderDesk.Player = store.runtime.findByName("Player");
    orderDesk.MoveControlls = store.hud.transform().find("TouchControlls");
    Button& order = store.ui.button("OrderBtn", store.hud, c.hud["OrderBtn"], orderDesk, "OrderItems");
    order.gameObject().setActive(false);
    orderDesk.orderBtn = order.gameObject();
    return orderDesk;
}

// A notice over the shop screen with an OK button that closes it.
GameObject& buildNotice(StoreContext& store, GameObject& parent, std::string name, const PanelSpec& spec) {
    UiKit& ui = store.ui;
    GameObject& panel = ui.panel(name, parent, spec.backdrop).gameObject();
    GameObject& box = ui.image("Notice", panel, spec.widgets["Notice"]).gameObject();
    ui.text("Label", box, spec.widgets["Label"]);
    PanelToggle& toggle = panel.addComponent<PanelToggle>();
    toggle.panel = panel;
    ui.button(name + "Ok", box, spec.widgets["OkButton"], toggle, "Close");
    panel.setActive(false);
    return panel;
}

void buildRow(StoreContext& store, GameObject& list, StoreHandler& handler, GameObject& licenceNotice,
              ProductData& record, int index, float width) {
    const OrderingContent& c = store.content.ordering;
    const WidgetSet& w = c.row;
    UiKit& ui = store.ui;
    GameObject& row = ui.node("Row " + record.ProductName, list, UiKit::kTop,
                              {0, -c.rowHeight * static_cast<float>(index)}, {width, c.rowHeight});
    ui.image("Back", row, w["Back"]);
    WidgetSpec picture = w["Picture"];
    picture.sprite = record.Product_Img;
    ui.image("Picture", row, picture);
    ItemPurchase& item = row.addComponent<ItemPurchase>();
    item.productData = &record;
    // Shelves come one to a delivery; a card product's delivery is its box.
    item.storage = Catalogue::isBoxed(record.Product_ID)
                       ? std::max(1, store.catalogue.unitsPerBox(record.Product_ID))
                       : 1;
    item.Title_Txt = ui.text("Title_Txt", row, w["Title_Txt"]);
    item.storage_Txt = ui.text("storage_Txt", row, w["storage_Txt"]);
    item.unit_Price_Txt = ui.text("unit_Price_Txt", row, w["unit_Price_Txt"]);
    item.amount_Txt = ui.text("amount_Txt", row, w["amount_Txt"]);
    item.total_Txt = ui.text("total_Txt", row, w["total_Txt"]);
    ui.button("Minus", row, w["Minus"]).onClick.bind(item, "SetProductPurchase", -1);
    ui.button("Plus", row, w["Plus"]).onClick.bind(item, "SetProductPurchase", 1);
    ui.button("AddButton", row, w["AddButton"], item, "AddToCart");
    item.LicenceRequire.bind(*licenceNotice.getComponent<PanelToggle>(), "Open");
    const Ref<StoreHandler> cart(handler);
    const Ref<ItemPurchase> self(item);
    item.AddToCartItem.listen([cart, self] {
        if (cart && self) cart->AddToCart(*self);
    });
}

void buildScreen(StoreContext& store, StoreHandler& handler, OrderDesk& desk) {
    const OrderingContent& c = store.content.ordering;
    const WidgetSet& w = c.screen.widgets;
    UiKit& ui = store.ui;
    GameObject& screen = *store.manager.ShopPanel;
    ui.panel("Backdrop", screen, c.screen.backdrop);
    GameObject& window = ui.image("Window", screen, w["Window"]).gameObject();
    ui.text("Title", window, w["Title"]);

    Image& viewport = ui.image("List", window, w["List"]);
    ScrollView& scroll = viewport.gameObject().addComponent<ScrollView>();
    std::vector<ProductData*> orderable;
    for (ProductData* record : store.catalogue.records())
        if (record && static_cast<size_t>(record->Product_ID) < store.deliveryTemplates.size() &&
            store.deliveryTemplates[static_cast<size_t>(record->Product_ID)])
            orderable.push_back(record);
    const float width = w["List"].size.x;
    GameObject& list = ui.node("Content", viewport.gameObject(), UiKit::kTop, {0, 0},
                               {width, c.rowHeight * static_cast<float>(orderable.size())});
    scroll.content = list.getComponent<RectTransform>();
    scroll.wheelStep = c.rowHeight;

    ui.text("CartLabel", window, w["CartLabel"]);
    handler.CartTotalTxt = ui.text("CartTotalTxt", window, w["CartTotalTxt"]);
    ui.button("BuyButton", window, w["BuyButton"], handler, "BuyProducts");
    ui.button("ClearButton", window, w["ClearButton"], handler, "ClearProducts");
    Button& leave = ui.button("LeaveButton", window, w["LeaveButton"], desk, "LeaveDesk");
    desk.leaveBtn = leave.gameObject();
    leave.gameObject().setActive(false);

    GameObject& licence = buildNotice(store, screen, "LicencePanel", c.licence);
    handler.NoEnoughCashPanel = buildNotice(store, screen, "NoEnoughCashPanel", c.noCash);
    for (size_t i = 0; i < orderable.size(); ++i)
        buildRow(store, list, handler, licence, *orderable[i], static_cast<int>(i), width);
}

void buildDeliveryPoints(StoreContext& store, StoreHandler& handler) {
    const OrderingContent& c = store.content.ordering;
    GameObject& group = store.runtime.createObject("OrderDeliveries");
    for (size_t i = 0; i < c.deliveryPoints.size(); ++i) {
        GameObject& point = store.runtime.createObject("ProductSpawnPos " + std::to_string(i + 1), &group);
        point.transform().setPosition({c.deliveryPoints[i].x, 0, c.deliveryPoints[i].y});
        point.transform().setEulerAngles({0, c.deliveryFacing, 0});
        handler.ProductSpawnPos.emplace_back(point);
    }
    GameObject& rack = store.runtime.createObject("RackSpawnPos", &group);
    rack.transform().setPosition({c.rackPoint.x, 0, c.rackPoint.y});
    rack.transform().setEulerAngles({0, c.rackFacing, 0});
    handler.RackSpawnPos = rack;
    // Every box gets a square place as wide as the widest box, turned either way.
    float widest = 0;
    for (const Ref<GameObject>& item : store.deliveryTemplates)
        if (item && !Catalogue::isShelfName(item->name()))
            if (const Ref<BoxCollider> box = item->getComponent<BoxCollider>())
                widest = std::max({widest, box->size.x, box->size.z});
    handler.boxSpacing = widest + c.boxGap;
    Vec2 largest{0};
    for (const ShelfKind& kind : store.content.shelves.kinds)
        largest = glm::max(largest, Vec2(kind.size.x, kind.size.z));
    handler.shelfSpacing = largest + Vec2(c.shelfGap);
}

}  // namespace

OrderingContent readOrderingContent(const ContentNode& ordering) {
    ordering.allow({"walkSeconds", "standDistance", "backDistance", "reach", "deliveryPoints",
                    "deliveryFacing", "boxGap", "rackPoint", "rackFacing", "shelfGap", "hud", "screen",
                    "rowHeight", "row", "noCash", "licence"});
    OrderingContent c;
    c.walkSeconds = ordering.real("walkSeconds", 0.05f, 5);
    c.standDistance = ordering.real("standDistance", 0.1f, 3);
    c.backDistance = ordering.real("backDistance", 0.1f, 5);
    c.reach = ordering.real("reach", 1, 20);
    for (const ContentNode& point : ordering.list("deliveryPoints", 1, 8))
        c.deliveryPoints.push_back(point.asVec2(-100, 100));
    c.deliveryFacing = ordering.real("deliveryFacing", -360, 360);
    c.boxGap = ordering.real("boxGap", 0, 2);
    c.rackPoint = ordering.vec2("rackPoint", -100, 100);
    c.rackFacing = ordering.real("rackFacing", -360, 360);
    c.shelfGap = ordering.real("shelfGap", 0, 5);
    c.hud = WidgetSet::read(ordering.object("hud"), {"OrderBtn"});
    c.screen = PanelSpec::read(
        ordering.object("screen"),
        {"Window", "Title", "List", "CartLabel", "CartTotalTxt", "BuyButton", "ClearButton", "LeaveButton"});
    c.rowHeight = ordering.real("rowHeight", 20, 400);
    c.row = WidgetSet::read(ordering.object("row"),
                            {"Back", "Picture", "Title_Txt", "storage_Txt", "unit_Price_Txt", "Minus",
                             "amount_Txt", "Plus", "total_Txt", "AddButton"});
    c.noCash = PanelSpec::read(ordering.object("noCash"), {"Notice", "Label", "OkButton"});
    c.licence = PanelSpec::read(ordering.object("licence"), {"Notice", "Label", "OkButton"});
    return c;
}

void buildOrdering(StoreContext& store) {
    GameObject& desk = *store.runtime.findByName("Furniture")->transform().find("OrderDesk");
    OrderDesk& orderDesk = buildDesk(store, desk);
    // The shop screen is the HUD's shop panel: the desk opens it on arrival and closes it on leaving.
    GameObject& screen = *store.manager.ShopPanel;
    StoreHandler& handler = screen.addComponent<StoreHandler>();
    for (const Ref<GameObject>& item : store.deliveryTemplates) handler.Items.push_back(item);
    buildScreen(store, handler, orderDesk);
    buildDeliveryPoints(store, handler);
    PanelToggle& toggle = screen.addComponent<PanelToggle>();
    toggle.panel = screen;
    orderDesk.OrderEvent.bind(toggle, "Open");
    orderDesk.LeaveEvent.bind(toggle, "Close");
    store.detect.storeHandler = handler;
}

}  // namespace cardgame
