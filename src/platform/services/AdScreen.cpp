#include "platform/services/AdScreen.h"

#include "platform/scene/Runtime.h"
#include "platform/services/AdView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace cardgame {

namespace {

// Above any layer a scene builds.
constexpr int kAdvertLayer = 32000;
constexpr Vec4 kBannerColour{0.96f, 0.93f, 0.80f, 1};
constexpr Vec4 kAdvertBackground{0.06f, 0.06f, 0.09f, 1};
constexpr Vec4 kDarkText{0.15f, 0.15f, 0.2f, 1};
constexpr float kTitleMargin = 40;

GameObject& widget(Runtime& runtime, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    GameObject& object = runtime.createObject(std::move(name), &parent);
    object.addComponent<RectTransform>().pinTo(anchor, position, size);
    return object;
}

Text& label(Runtime& runtime, std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
            std::string value, float fontSize, Vec4 colour) {
    Text& text = widget(runtime, std::move(name), parent, anchor, position, size).addComponent<Text>();
    text.text = std::move(value);
    text.fontSize = fontSize;
    text.alignment = TextAlign::MiddleCenter;
    text.colour = colour;
    // Keeps the caption out of raycasts, so a press on the letters reaches the button graphic
    // behind them.
    text.raycastTarget = false;
    return text;
}

// The button is bound by string, so the operation must be a name that AdView::describe registers:
// Click, Close or Skip. The caption's size follows the height: a control 70 high gets 31.5.
GameObject& control(Runtime& runtime, std::string name, GameObject& parent, Vec2 anchor, Vec2 position,
                    Vec2 size, std::string caption, AdView& view, const char* operation) {
    GameObject& object = widget(runtime, std::move(name), parent, anchor, position, size);
    object.addComponent<Image>().colour = {0.85f, 0.85f, 0.88f, 1};
    object.addComponent<Button>().onClick.bind(view, operation);
    label(runtime, "Label", object, {0.5f, 0.5f}, {0, 0}, size, std::move(caption), size.y * 0.45f,
          kDarkText);
    return object;
}

}  // namespace

GameObject& AdScreen::ensureRoot() {
    if (root_) return *root_;
    GameObject& root = runtime_.createObject("Adverts");
    Canvas& canvas = root.addComponent<Canvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortOrder = kAdvertLayer;
    root.addComponent<RectTransform>();
    runtime_.markSurvivesLoads(root);
    root_ = Ref<GameObject>(&root);
    return root;
}

void AdScreen::updateView(const std::string& unit, const ViewLook& look) {
    // operator[] adds an empty entry for a unit not seen before, and that empty slot is what leads
    // to the strip being built below. ensureRoot doesn't touch the map, so the reference stays
    // valid.
    Ref<GameObject>& slot = views_[unit];
    const bool mrec = look.format == AdFormat::Mrec;
    // Only a banner heeds look.width: 320 gives 320 x 50, while an MREC is 300 x 250 whatever the
    // width.
    const Vec2 size = mrec ? Vec2(300, 250) : Vec2(look.width, 50);
    if (!slot) {
        GameObject& root = ensureRoot();
        // The top centre anchor is provisional; the real one is set from look.position further
        // down in the same call.
        GameObject& strip =
            widget(runtime_, std::string(mrec ? "MRec " : "Banner ") + unit, root, {0.5f, 1}, {0, 0}, size);
        strip.addComponent<Image>().colour = kBannerColour;
        AdView& view = strip.addComponent<AdView>();
        view.unit = unit;
        view.format = look.format;
        strip.addComponent<Button>().onClick.bind(view, "Click");
        label(runtime_, "Label", strip, {0.5f, 0.5f}, {0, 0}, size, look.label, mrec ? 28.0f : 22.0f,
              kDarkText);
        slot = Ref<GameObject>(&strip);
    }
    // Runs on every call, so a unit can move or change width later. With the pivot equal to the
    // anchor the strip lies inside the screen: for bottom right, (1, 0), its own bottom right
    // corner is the fixed point.
    if (Ref<RectTransform> rect = slot->getComponent<RectTransform>()) {
        const Vec2 anchor = adPositionAnchor(look.position);
        rect->setAnchors(anchor, anchor);
        rect->pivot = anchor;
        rect->sizeDelta = size;
    }
    if (Ref<GameObject> text = slot->transform().find("Label"))
        if (Ref<Text> t = text->getComponent<Text>()) t->text = look.label;
    slot->setActive(look.shown);
}

void AdScreen::openFullScreen(AdFormat format, const std::string& unit, const std::string& title) {
    closeFullScreen();
    GameObject& root = ensureRoot();
    GameObject& screen = runtime_.createObject("FullScreenAd", &root);
    screen.addComponent<RectTransform>().stretchToParent();
    // A raycast target over the whole screen: presses land on the advert, never on the game.
    screen.addComponent<Image>().colour = kAdvertBackground;
    AdView& view = screen.addComponent<AdView>();
    view.unit = unit;
    view.format = format;
    // As wide as the screen less a margin, in landscape and in portrait alike; a long title wraps.
    Text& heading =
        label(runtime_, "Title", screen, {0.5f, 0.5f}, {0, 80}, {0, 160}, title, 56, {1, 1, 1, 1});
    if (Ref<RectTransform> rect = heading.getComponent<RectTransform>()) {
        rect->setAnchors({0, 0.5f}, {1, 0.5f});
        rect->sizeDelta = {-2 * kTitleMargin, 160};
    }
    view.countdown =
        Ref<Text>(&label(runtime_, "Countdown", screen, {1, 1}, {-30, -30}, {360, 60}, "", 30, {1, 1, 1, 1}));
    close_ = Ref<GameObject>(
        &control(runtime_, "Close", screen, {1, 1}, {-30, -100}, {200, 70}, "Close", view, "Close"));
    close_->setActive(false);
    if (format == AdFormat::Rewarded)
        skip_ = Ref<GameObject>(&control(runtime_, "Skip", screen, {0, 1}, {30, -30}, {320, 70},
                                         "Skip (no reward)", view, "Skip"));
    // The button that clicks through the advert, as a player taps its call to action.
    control(runtime_, "Open", screen, {0.5f, 0.5f}, {0, -100}, {320, 80}, "Learn more", view, "Click");
    fullScreen_ = Ref<GameObject>(&screen);
}

void AdScreen::countdownOver() {
    if (close_) close_->setActive(true);
    if (skip_) skip_->setActive(false);
}

void AdScreen::closeFullScreen() {
    // Hidden at once, so the frame that closes it already hands the screen back to the game; destroyed
    // at the end of the frame, since its own close button may be the caller.
    if (fullScreen_) {
        fullScreen_->setActive(false);
        runtime_.destroy(fullScreen_);
    }
    // The two controls are children of the screen, so their references go with it; a later
    // countdownOver or a second close then finds nothing to act on.
    fullScreen_ = {};
    close_ = {};
    skip_ = {};
}

}  // namespace cardgame
