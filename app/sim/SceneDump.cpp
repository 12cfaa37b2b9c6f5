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

// The placement as `expect field OBJECT Transform.NAME` reads it: nothing for an object where its
// parent is, unturned and unscaled; the local values only under a parent.
void dumpTransform(const GameObject& object, const std::string& indent, std::ostream& out) {
    const Transform& t = object.transform();
    if (t.position() == Vec3(0) && t.localPosition() == Vec3(0) && t.lossyScale() == Vec3(1) &&
        t.localScale() == Vec3(1) && t.eulerAngles() == Vec3(0) && t.localEulerAngles() == Vec3(0))
        return;
    out << indent << "  Transform\n";
    const bool child = bool(t.parent());
    for (const auto& field : adapters::transformFields())
        if (!field.local || child)
            out << indent << "    " << field.name << " = " << toText(FieldValue(field.get(t))) << '\n';
}

void dumpObject(const GameObject& object, int depth, std::ostream& out) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out << indent << object.path() << ' ' << flags(object) << '\n';
    dumpTransform(object, indent, out);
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
                out << (i ? ", " : " ") << op.name << '(' << describeArgKind(op.arg)
                    << (op.arg2 != ArgKind::None ? ", " + describeArgKind(op.arg2) : "") << ')';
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
