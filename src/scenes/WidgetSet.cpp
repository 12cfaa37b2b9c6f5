#include "scenes/WidgetSet.h"

#include <stdexcept>

namespace cardgame {

WidgetSet WidgetSet::read(const ContentNode& node, std::initializer_list<std::string_view> names) {
    node.allow(names);
    WidgetSet set;
    for (std::string_view name : names) set.specs_.emplace_back(name, readWidgetSpec(node.object(name)));
    return set;
}

const WidgetSpec& WidgetSet::operator[](std::string_view name) const {
    for (const auto& [known, spec] : specs_)
        if (known == name) return spec;
    throw std::logic_error("no widget \"" + std::string(name) + "\" was read for this part of the screen");
}

PanelSpec PanelSpec::read(const ContentNode& node, std::initializer_list<std::string_view> names) {
    node.allow({"backdrop", "widgets"});
    return {node.colour("backdrop"), WidgetSet::read(node.object("widgets"), names)};
}

Vec2 readCanvasSize(const ContentNode& node) {
    const Vec2 size = node.asVec2();
    if (size.x < 100 || size.x > 8000 || size.y < 100 || size.y > 8000)
        node.fail("must be two sizes from 100 to 8000 (width, height)");
    return size;
}

}  // namespace cardgame
