#pragma once

// How registered fields of each C++ type read as FieldValues, and how references among them follow an
// instantiated copy. Included where GameObject and Component are complete.

#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame::detail {

template <class X>
Ref<GameObject> objectOf(const Ref<X>& ref) {
    X* target = ref.get();
    if (!target) return {};
    if constexpr (std::is_same_v<X, GameObject>)
        return Ref<GameObject>(target);
    else
        return Ref<GameObject>(&target->gameObject());
}

template <class X>
struct IsEvent : std::false_type {};
template <class... A>
struct IsEvent<BasicEvent<A...>> : std::true_type {};

template <class M>
FieldValue toFieldValue(const M& v) {
    if constexpr (std::is_same_v<M, bool>)
        return v;
    else if constexpr (std::is_enum_v<M>)
        return static_cast<int64_t>(v);
    else if constexpr (std::is_integral_v<M>)
        return static_cast<int64_t>(v);
    else if constexpr (std::is_floating_point_v<M>)
        return static_cast<double>(v);
    else if constexpr (std::is_convertible_v<M, std::string>)
        return std::string(v);
    else if constexpr (std::is_same_v<M, Vec3>)
        return v;
    else if constexpr (std::is_same_v<M, Vec2>)
        return Vec3(v, 0);
    else if constexpr (std::is_same_v<M, Quat>)
        return math::toEuler(v);
    else if constexpr (IsRef<M>::value)
        return objectOf(v);
    else if constexpr (IsRefVector<M>::value) {
        std::vector<Ref<GameObject>> out;
        for (const auto& r : v) out.push_back(objectOf(r));
        return out;
    } else if constexpr (IsEvent<M>::value) {
        std::string out;
        for (const auto& b : v.describeBindings()) {
            if (!out.empty()) out += ", ";
            out += b;
        }
        return out;
    } else if constexpr (IsVector<M>::value) {
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out += ", ";
            out += toText(toFieldValue(v[i]));
        }
        return out + "]";
    } else {
        static_assert(sizeof(M) == 0, "this field type cannot be registered");
    }
}

}  // namespace cardgame::detail
