/*
 * Writes the loaded scene as indented text, starting with a line for the scene and its clock.
 * dumpScene then hands each root to dumpObject, which prints the object, its components and
 * finally its children by calling itself one level deeper. Nothing is filtered by active state, so
 * inactive objects and disabled components are printed with a mark.
 */
#include "sim/SceneDump.h"

#include <string>

#include "platform/scene/Runtime.h"
#include "sim/Adapters.h"
#include "sim/Failure.h"

namespace cardgame::sim {

namespace {

std::string shown(const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return quoted(*text);
    return toText(value);
}

std::string flags(const GameObject& object) {
    // The bracket stays open in all three cases and is closed below. "parent inactive" means the
    // object's own flag is on but it is not active in the hierarchy.
    std::string out = object.activeInHierarchy() ? "[active"
                      : object.activeSelf()      ? "[active, parent inactive"
                                                 : "[inactive";
    out += "]";
    if (object.tag() != "Untagged") out += " tag " + object.tag();
    const Vec3 p = object.transform().position();
    // A position of exactly zero is left out, as is the tag "Untagged", so a line without them
    // means those values.
    if (p != Vec3(0)) out += " at " + toText(FieldValue(p));
    if (object.survivesLoads()) out += " survives loads";
    return out;
}

void dumpObject(const GameObject& object, int depth, std::ostream& out) {
    // Two spaces per level: at depth 2 the object starts at column 4, its components at 6 and
    // their fields at 8.
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out << indent << object.path() << ' ' << flags(object) << '\n';
    for (const auto& c : object.components()) {
        const TypeInfo& type = c->typeInfo();
        out << indent << "  " << type.name << (c->enabled() ? "" : " (disabled)") << '\n';
        for (const auto& field : type.fields)
            out << indent << "    " << field.name << " = " << shown(field.get(*c)) << '\n';
        for (const auto& line : adapters::dumpExtras(*c)) out << indent << "    " << line << '\n';
        if (!type.operations.empty()) {
            out << indent << "    operations:";
            for (size_t i = 0; i < type.operations.size(); ++i) {
                const auto& op = type.operations[i];
                out << (i ? ", " : " ") << op.name << '(' << describeArgKind(op.arg) << ')';
            }
            out << '\n';
        }
    }
    for (const GameObject* child : object.transform().children()) dumpObject(*child, depth + 1, out);
}

}  // namespace

void dumpScene(Runtime& runtime, std::ostream& out) {
    const int index = runtime.sceneIndex();
    out << "scene ";
    // A negative index means no scene is loaded, so the scene list is not asked for a name.
    if (index < 0)
        out << "(none loaded)";
    else
        out << index << ' ' << quoted(runtime.sceneList().name(index));
    out << " after " << toText(FieldValue(runtime.clock().time())) << " s (" << runtime.clock().frameCount()
        << " frames)\n";
    for (const GameObject* root : runtime.roots()) dumpObject(*root, 0, out);
}

}  // namespace cardgame::sim
