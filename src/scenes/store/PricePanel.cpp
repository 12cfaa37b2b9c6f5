#include "scenes/store/PricePanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/PanelToggle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/store/StoreContext.h"
#include "store/DetectCollision.h"

namespace cardgame {

namespace {

void buildFigures(StoreContext& store, GameObject& box) {
    const WidgetSet& w = store.content.pricePanel.panel.widgets;
    UiKit& ui = store.ui;
    DetectCollision& detect = store.detect;
    detect.ProductTitle = Ref<Text>(ui.text("ProductTitle", box, w["ProductTitle"]));
    Image& picture = ui.image("ProductImg", box, w["ProductImg"]);
    picture.raycastTarget = false;
    detect.ProductImg = Ref<Image>(picture);
    for (const char* caption : {"CostLabel", "MarketLabel", "PriceLabel", "ProfitLabel"})
        ui.text(caption, box, w[caption]);
    detect.CostTxt = Ref<Text>(ui.text("CostTxt", box, w["CostTxt"]));
    detect.MarketValueTxt = Ref<Text>(ui.text("MarketValueTxt", box, w["MarketValueTxt"]));
    detect.PriceTxt = Ref<Text>(ui.text("PriceTxt", box, w["PriceTxt"]));
    detect.ProfitTxt = Ref<Text>(ui.text("ProfitTxt", box, w["ProfitTxt"]));
    Image& icon = ui.image("ProfitVideoIcon", box, w["ProfitVideoIcon"]);
    icon.raycastTarget = false;
    ui.text("VideoLabel", icon.gameObject(), w["VideoLabel"]);
    icon.gameObject().setActive(false);
    detect.ProfitVideoIcon = icon.gameObject();
}

// The fill grows from the track's left end and the handle sits at the value. The handle stands well
// above and below the thin track and takes presses too, so a mouse grabs it easily.
void buildSlider(StoreContext& store, GameObject& box) {
    const WidgetSet& w = store.content.pricePanel.panel.widgets;
    UiKit& ui = store.ui;
    DetectCollision& detect = store.detect;
    Image& track = ui.image("ValueSlider", box, w["ValueSlider"]);
    GameObject& area = ui.fill("Handle Slide Area", track.gameObject());
    Image& fill = ui.image("Fill", area, w["Fill"]);
    fill.raycastTarget = false;
    Image& handle = ui.image("Handle", area, w["Handle"]);
    const Vec2 trackSize = w["ValueSlider"].size;
    RectTransform& fillRect = *fill.getComponent<RectTransform>();
    fillRect.pivot = Vec2(0.5f);
    fillRect.anchoredPosition = Vec2(0);
    fillRect.sizeDelta = Vec2(0);
    RectTransform& handleRect = *handle.getComponent<RectTransform>();
    handleRect.pivot = Vec2(0.5f);
    handleRect.anchoredPosition = Vec2(0);
    handleRect.sizeDelta = {w["Handle"].size.x, w["Handle"].size.y - trackSize.y};

    Slider& slider = track.gameObject().addComponent<Slider>();
    slider.fillRect = Ref<RectTransform>(fillRect);
    slider.handleRect = Ref<RectTransform>(handleRect);
    slider.onValueChanged.bind(detect, "SetProductPrice");
    slider.onPress.bind(detect, "SetBoolValue", true);
    slider.onRelease.bind(detect, "SetBoolValue", false);
    detect.ValueSlider = Ref<Slider>(slider);
}

void buildControls(StoreContext& store, GameObject& box, PanelToggle& toggle) {
    const PricePanelContent& c = store.content.pricePanel;
    const WidgetSet& w = c.panel.widgets;
    UiKit& ui = store.ui;
    DetectCollision& detect = store.detect;
    const auto step = static_cast<float>(c.step);
    Button& minus = ui.button("MinusBtn", box, w["MinusBtn"]);
    minus.onClick.bind(detect, "ProductPriceChange", -step);
    Button& plus = ui.button("PlusBtn", box, w["PlusBtn"]);
    plus.onClick.bind(detect, "ProductPriceChange", step);
    Button& confirm = ui.button("ConfirmBtn", box, w["ConfirmBtn"], detect, "NextTaskOnPriceSet");
    confirm.onClick.bind(toggle, "Close");
    Button& close = ui.button("CloseBtn", box, w["CloseBtn"], detect, "ClosePricePanel");
    close.onClick.bind(toggle, "Close");
}

}  // namespace

PricePanelContent readPricePanelContent(const ContentNode& panel) {
    panel.allow({"step", "panel"});
    PricePanelContent c;
    c.step = panel.integer("step", 1, 100);
    c.panel = PanelSpec::read(panel.object("panel"),
                              {"Box",         "ProductTitle",    "ProductImg", "CostLabel",   "CostTxt",
                               "MarketLabel", "MarketValueTxt",  "PriceLabel", "PriceTxt",    "ProfitLabel",
                               "ProfitTxt",   "ProfitVideoIcon", "VideoLabel", "ValueSlider", "Fill",
                               "Handle",      "MinusBtn",        "PlusBtn",    "ConfirmBtn",  "CloseBtn"});
    return c;
}

void buildPricePanel(StoreContext& store) {
    const PanelSpec& spec = store.content.pricePanel.panel;
    DetectCollision& detect = store.detect;
    GameObject& panel = store.ui.panel("SetPricePanel", store.canvas, spec.backdrop).gameObject();
    PanelToggle& toggle = panel.addComponent<PanelToggle>();
    toggle.panel = panel;
    GameObject& box = store.ui.image("Box", panel, spec.widgets["Box"]).gameObject();
    buildFigures(store, box);
    buildSlider(store, box);
    buildControls(store, box, toggle);
    panel.setActive(false);
    detect.SetPricePanel = panel;
    if (detect.SetPriceBtn)
        if (const Ref<Button> open = detect.SetPriceBtn->getComponent<Button>())
            open->onClick.bind(detect, "OpenPricePanel");
}

}  // namespace cardgame
