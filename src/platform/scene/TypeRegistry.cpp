/*
 * Looks up registered types, fields and operations by name, giving null when there is no match,
 * and creates the blank entries that TypeRegistry::get fills in.
 */
#include "platform/scene/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace cardgame {

const OperationInfo* TypeInfo::operation(std::string_view wanted) const {
    // The first match wins, so an earlier entry hides a later one of the same name.
    for (const auto& op : operations)
        if (op.name == wanted) return &op;
    return nullptr;
}

const FieldInfo* TypeInfo::field(std::string_view wanted) const {
    for (const auto& f : fields)
        if (f.name == wanted) return &f;
    return nullptr;
}

std::string demangledTypeName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    // The demangler allocates with malloc, so the buffer is freed once copied.
    std::free(raw);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : byName_) out.push_back(info);
    return out;
}

TypeInfo& TypeRegistry::emplace(std::type_index type) {
    auto info = std::make_unique<TypeInfo>();
    info->type = type;
    // Stays valid after the move, which transfers ownership but leaves the object in place.
    TypeInfo& ref = *info;
    byType_.emplace(type, std::move(info));
    return ref;
}

}  // namespace cardgame
