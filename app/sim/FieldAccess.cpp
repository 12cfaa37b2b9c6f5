#include "sim/FieldAccess.h"

#include "platform/scene/Runtime.h"
#include "sim/Failure.h"
#include "sim/FieldText.h"
#include "sim/ObjectQuery.h"

namespace cardgame::sim {

namespace {
constexpr const char* kTransform = "Transform";

std::string written(const Token& t) {
    return t.quoted ? quoted(t.text) : t.text;
}
}  // namespace

FieldAccess::FieldAccess(GameObject& object, const std::string& component, const std::string& field)
    : object_(object), name_(component + "." + field) {
    std::string names;
    if (component == kTransform) {
        for (const auto& f : adapters::transformFields()) {
            if (f.name == field) placement_ = &f;
            names += (names.empty() ? "" : ", ") + std::string(f.name);
        }
        if (!placement_) throw Failure("Transform has no field " + field + "; it has " + names);
        return;
    }
    component_ = &ObjectQuery::component(object, component);
    const TypeInfo& type = component_->typeInfo();
    field_ = type.field(field);
    if (field_) return;
    for (const auto& f : type.fields) names += (names.empty() ? "" : ", ") + f.name;
    throw Failure(component + " has no registered field " + field +
                  (names.empty() ? std::string(" (it registers none)") : "; it has " + names));
}

FieldValue FieldAccess::get() const {
    if (placement_) return placement_->get(object_.transform());
    return field_->get(*component_);
}

bool FieldAccess::matches(const Token& wanted) const {
    if (placement_ && placement_->angles) return anglesMatch(std::get<Vec3>(get()), wanted);
    return fieldMatches(get(), wanted);
}

void FieldAccess::set(const Token& value) const {
    const FieldValue like = get();
    if (!placement_ && !field_->set)
        throw Failure(name_ + " cannot be set from a script (it is computed, a reference or an event)");
    const auto parsed = parseLike(like, value);
    if (!parsed) throw Failure(name_ + " takes " + describeKind(like) + ", got " + written(value));
    if (placement_) {
        placement_->set(object_.transform(), std::get<Vec3>(*parsed));
        return;
    }
    if (!field_->set(*component_, *parsed))
        throw Failure(written(value) + " does not fit " + name_ + " (its value is " + toText(like) + ")");
}

}  // namespace cardgame::sim
