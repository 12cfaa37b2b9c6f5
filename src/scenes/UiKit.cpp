#include "scenes/UiKit.h"

#include "platform/ui/Canvas.h"

namespace cardgame {

GameObject& UiKit::canvas(std::string name, Vec2 referenceResolution, int sortOrder) {
    GameObject& object = runtime_.createObject(std::move(name));
    Canvas& canvas = object.addComponent<Canvas>();
    canvas.referenceResolution = referenceResolution;
    // Halfway between following the screen's width and its height, so a different aspect ratio is
    // shared between the two.
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortOrder = sortOrder;
    object.addComponent<RectTransform>();
    return object;
}

GameObject& UiKit::node(std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& object = runtime_.createObject(std::move(name), &parent);
    object.addComponent<RectTransform>().pinTo(anchor, position, size);
    return object;
}

GameObject& UiKit::fill(std::string name, GameObject& parent) {
    GameObject& object = runtime_.createObject(std::move(name), &parent);
    object.addComponent<RectTransform>().stretchToParent();
    return object;
}

Image& UiKit::panel(std::string name, GameObject& parent, Vec4 colour) {
    Image& image = fill(std::move(name), parent).addComponent<Image>();
    image.colour = colour;
    return image;
}

Image& UiKit::image(std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, Vec4 colour,
                    Sprite sprite) {
    Image& image = node(std::move(name), parent, anchor, position, size).addComponent<Image>();
    image.colour = colour;
    image.sprite = std::move(sprite);
    return image;
}

Text& UiKit::text(std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                  std::string value, float fontSize, TextAlign align, Vec4 colour) {
    Text& text = node(std::move(name), parent, anchor, position, size).addComponent<Text>();
    text.text = std::move(value);
    text.fontSize = fontSize;
    text.alignment = align;
    text.colour = colour;
    text.raycastTarget = false;
    return text;
}

namespace {

// A coloured button with a centred label and no action yet.
Button& labelledButton(UiKit& ui, std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                       std::string label, Vec4 colour) {
    GameObject& object = ui.node(std::move(name), parent, anchor, position, size);
    object.addComponent<Image>().colour = colour;
    Button& button = object.addComponent<Button>();
    GameObject& labelObject = ui.fill("Label", object);
    Text& text = labelObject.addComponent<Text>();
    text.text = std::move(label);
    text.fontSize = std::min(40.0f, size.y * 0.45f);
    text.alignment = TextAlign::MiddleCenter;
    text.colour = {1, 1, 1, 1};
    text.raycastTarget = false;
    return button;
}

}  // namespace

Button& UiKit::button(std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                      std::string label, Component& target, std::string operation, Vec4 colour) {
    Button& button =
        labelledButton(*this, std::move(name), parent, anchor, position, size, std::move(label), colour);
    button.onClick.bind(target, std::move(operation));
    return button;
}

GameObject& UiKit::node(std::string name, GameObject& parent, const WidgetSpec& spec) {
    return node(std::move(name), parent, spec.anchor, spec.position, spec.size);
}

Image& UiKit::image(std::string name, GameObject& parent, const WidgetSpec& spec) {
    return image(std::move(name), parent, spec.anchor, spec.position, spec.size, spec.colour, spec.sprite);
}

Text& UiKit::text(std::string name, GameObject& parent, const WidgetSpec& spec) {
    return text(std::move(name), parent, spec.anchor, spec.position, spec.size, spec.text, spec.fontSize,
                spec.align, spec.colour);
}

Button& UiKit::button(std::string name, GameObject& parent, const WidgetSpec& spec, Component& target,
                      std::string operation) {
    Button& made = button(std::move(name), parent, spec.anchor, spec.position, spec.size, spec.text, target,
                          std::move(operation), spec.colour);
    if (!spec.sprite.empty()) made.gameObject().getComponent<Image>()->sprite = spec.sprite;
    return made;
}

Button& UiKit::button(std::string name, GameObject& parent, const WidgetSpec& spec) {
    Button& made = labelledButton(*this, std::move(name), parent, spec.anchor, spec.position, spec.size,
                                  spec.text, spec.colour);
    if (!spec.sprite.empty()) made.gameObject().getComponent<Image>()->sprite = spec.sprite;
    return made;
}

}  // namespace cardgame
