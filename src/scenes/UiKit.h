#pragma once

#include <string>

#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/WidgetSpec.h"

namespace cardgame {

// Shorthands the scene builders lay their widgets out with. Positions and sizes are canvas units;
// an anchor is a point of the parent's rectangle (0..1 on each axis), which is also the widget's pivot.
class UiKit {
  public:
    explicit UiKit(Runtime& runtime) : runtime_(runtime) {}

    static constexpr Vec2 kCentre{0.5f, 0.5f};
    static constexpr Vec2 kTopLeft{0, 1};
    static constexpr Vec2 kTopRight{1, 1};
    static constexpr Vec2 kTop{0.5f, 1};
    static constexpr Vec2 kBottom{0.5f, 0};
    static constexpr Vec2 kBottomLeft{0, 0};
    static constexpr Vec2 kBottomRight{1, 0};

    GameObject& canvas(std::string name, Vec2 referenceResolution, int sortOrder = 0);
    // A widget object pinned at `anchor` of its parent.
    GameObject& node(std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size);
    // A widget object that fills its parent.
    GameObject& fill(std::string name, GameObject& parent);
    Image& panel(std::string name, GameObject& parent, Vec4 colour);
    Image& image(std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, Vec4 colour,
                 Sprite sprite = {});
    Text& text(std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, std::string value,
               float fontSize = 36, TextAlign align = TextAlign::MiddleCenter, Vec4 colour = {1, 1, 1, 1});
    // A coloured button with a centred label, clicking the named operation of `target`.
    Button& button(std::string name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string label, Component& target, std::string operation,
                   Vec4 colour = {0.18f, 0.45f, 0.85f, 1});

    // The same, laid out as a content file says (see WidgetSpec.h); colours, texts and sizes come from
    // the spec, the label of a button from its "text".
    GameObject& node(std::string name, GameObject& parent, const WidgetSpec& spec);
    Image& image(std::string name, GameObject& parent, const WidgetSpec& spec);
    Text& text(std::string name, GameObject& parent, const WidgetSpec& spec);
    Button& button(std::string name, GameObject& parent, const WidgetSpec& spec, Component& target,
                   std::string operation);
    // A button whose action is bound later, by the feature that owns it.
    Button& button(std::string name, GameObject& parent, const WidgetSpec& spec);
    GameObject& node(std::string name, GameObject& parent, const ContentNode& spec) {
        return node(std::move(name), parent, readWidgetSpec(spec));
    }
    Image& image(std::string name, GameObject& parent, const ContentNode& spec) {
        return image(std::move(name), parent, readWidgetSpec(spec));
    }
    Text& text(std::string name, GameObject& parent, const ContentNode& spec) {
        return text(std::move(name), parent, readWidgetSpec(spec));
    }
    Button& button(std::string name, GameObject& parent, const ContentNode& spec, Component& target,
                   std::string operation) {
        return button(std::move(name), parent, readWidgetSpec(spec), target, std::move(operation));
    }

  private:
    Runtime& runtime_;
};

}  // namespace cardgame
