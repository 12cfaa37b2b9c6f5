#include "autoplay/ScreenReader.h"

#include <cctype>

#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetLayout.h"

namespace cardgame::autoplay {

GameObject* ScreenReader::find(const std::string& nameOrPath) const {
    const bool path = nameOrPath.find('/') != std::string::npos;
    for (GameObject* object : runtime_.sceneObjects(false)) {
        if (!object->activeInHierarchy()) continue;
        if (path ? object->path() == nameOrPath : object->name() == nameOrPath) return object;
    }
    return nullptr;
}

std::string ScreenReader::text(const std::string& nameOrPath) const {
    GameObject* object = find(nameOrPath);
    if (!object) return {};
    if (const Ref<Text> text = object->getComponent<Text>()) return text->isActiveAndEnabled() ? text->text : "";
    if (const Ref<Text3D> label = object->getComponent<Text3D>())
        return label->isActiveAndEnabled() ? label->text : "";
    return {};
}

std::optional<long> ScreenReader::parseAmount(const std::string& text) {
    bool negative = false, digits = false, point = false;
    long whole = 0, cents = 0;
    int centDigits = 0;
    for (const char c : text) {
        if (c == '-') negative = true;
        else if (c == '.') point = true;
        else if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            if (!point) whole = whole * 10 + (c - '0');
            else if (centDigits < 2) cents = cents * 10 + (c - '0'), ++centDigits;
        } else if (c != '$' && c != ' ' && c != ',')
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    if (centDigits == 1) cents *= 10;
    const long value = whole * 100 + cents;
    return negative ? -value : value;
}

std::optional<long> ScreenReader::amount(const std::string& nameOrPath) const {
    return parseAmount(text(nameOrPath));
}

std::optional<Vec2> ScreenReader::centreOf(const GameObject& widget) const {
    const Vec2 size = runtime_.service<Screen>().size();
    const auto layout = WidgetLayout::of(widget, size);
    if (!layout) return std::nullopt;
    const Vec2 p = layout->quad().at(Vec2(0.5f));
    if (p.x < 0 || p.y < 0 || p.x > size.x || p.y > size.y) return std::nullopt;
    return p;
}

std::string ScreenReader::coveredBy(const GameObject& control, Vec2 point) const {
    UiRaycaster& ui = runtime_.service<UiRaycaster>();
    const Ref<Selectable> top = ui.controlAt(point);
    if (top && &top->gameObject() == &control) return {};
    const Ref<Widget> widget = ui.raycast(point);
    return widget ? widget->gameObject().path() : std::string("nothing that takes the pointer");
}

GameObject* ScreenReader::advertClose() const {
    for (GameObject* object : runtime_.sceneObjects(false)) {
        if (!object->activeInHierarchy()) continue;
        for (const Ref<Button>& button : object->getComponents<Button>()) {
            if (!button->enabled() || !button->whyNotUsable().empty()) continue;
            for (const auto& binding : button->onClick.bindings()) {
                const Component* target = binding.target.get();
                if (target && target->typeInfo().name == "AdView" && binding.operation == "Close") return object;
            }
        }
    }
    return nullptr;
}

}  // namespace cardgame::autoplay
