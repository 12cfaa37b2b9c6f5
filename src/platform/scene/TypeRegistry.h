#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/Value.h"

namespace cardgame {

class Component;
class Object;

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;
    // The second argument of an operation that takes two. Only scripts and tests call one, through
    // call2: events and delayed calls pass at most one value, so its `call` throws.
    ArgKind arg2 = ArgKind::None;
    std::function<void(Component&, const Arg&, const Arg&)> call2 = {};
};

struct FieldInfo {
    std::string name;
    std::function<FieldValue(const Component&)> get;
    // Writes a value given in the form `get` reads it (a rotation as Euler degrees); false, and
    // nothing changes, when it does not fit. Empty for computed fields, references and events.
    std::function<bool(Component&, const FieldValue&)> set = {};
};

// What the runtime knows of one component type: its name, registered fields and operations, and
// how to copy one (for templates).
struct TypeInfo {
    std::string name;
    // A placeholder, since type_index has no default constructor; emplace sets the real type.
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Empty when the type has no copy constructor, so test it before calling.
    std::function<std::unique_ptr<Component>(const Component&)> clone;

    const OperationInfo* operation(std::string_view name) const;
    const FieldInfo* field(std::string_view name) const;
};

template <class T>
class TypeBuilder;

// Types without a describe can still be registered; they get their demangled name and no fields or
// operations.
template <class T>
concept Describable = requires(TypeBuilder<T>& b) { T::describe(b); };

std::string demangledTypeName(const std::type_info& type);

// Per-Runtime registry of component types, filled the first time a type is used.
class TypeRegistry {
public:
    template <class T>
    const TypeInfo& get();

    const TypeInfo* find(std::string_view name) const;
    std::vector<const TypeInfo*> all() const;

private:
    TypeInfo& emplace(std::type_index type);

    // Owns the entries. Each sits behind its own pointer, so references handed out by get survive
    // a rehash.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    // Points into the entries byType_ owns. The transparent comparison lets find search with a
    // string_view without building a string.
    std::map<std::string, TypeInfo*, std::less<>> byName_;
};

namespace detail {

template <class X>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Ref<X>> : std::true_type {};
template <class X>
struct IsRefVector : std::false_type {};
template <class X>
struct IsRefVector<std::vector<Ref<X>>> : std::true_type {};
template <class X>
struct IsVector : std::false_type {};
template <class X>
struct IsVector<std::vector<X>> : std::true_type {};

// The object a reference field points at: the object itself, or a component's object.
Ref<GameObject> objectOf(const Object* target);

// Picks the FieldValue form at compile time. The order of the tests matters: bool is also an
// integral type, and a vector of references is also a vector, so the narrower case has to come
// first.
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
        return objectOf(v.get());
    else if constexpr (IsRefVector<M>::value) {
        std::vector<Ref<GameObject>> out;
        for (const auto& r : v) out.push_back(objectOf(r.get()));
        return out;
    } else if constexpr (requires { v.describeBindings(); }) {
        std::string out;
        for (const auto& b : v.describeBindings()) {
            if (!out.empty()) out += ", ";
            out += b;
        }
        return out;
    } else if constexpr (IsVector<M>::value) {
        // Other vectors become text, element by element: the ints 1 and 2 give "[1, 2]".
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out += ", ";
            out += toText(toFieldValue(v[i]));
        }
        return out + "]";
    } else {
        // The condition depends on M so that it fails only when an unsupported type reaches this
        // branch, not whenever the template is parsed.
        static_assert(sizeof(M) == 0, "this field type cannot be registered");
    }
}

template <class M>
concept PlainValue = !std::is_const_v<M> && (std::is_arithmetic_v<M> || std::is_enum_v<M> ||
                                             std::is_same_v<M, std::string> || std::is_same_v<M, Vec3> ||
                                             std::is_same_v<M, Vec2> || std::is_same_v<M, Quat>);

template <class M>
struct IntegerOf {
    using type = M;
};
template <class M>
    requires std::is_enum_v<M>
struct IntegerOf<M> {
    using type = std::underlying_type_t<M>;
};

// The inverse of toFieldValue for plain values.
template <PlainValue M>
bool fromFieldValue(const FieldValue& v, M& out) {
    if constexpr (std::is_same_v<M, bool>) {
        const auto* b = std::get_if<bool>(&v);
        if (b) out = *b;
        return b;
    } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
        const auto* i = std::get_if<int64_t>(&v);
        if (!i || !std::in_range<typename IntegerOf<M>::type>(*i)) return false;
        out = static_cast<M>(*i);
        return true;
    } else if constexpr (std::is_floating_point_v<M>) {
        const auto* d = std::get_if<double>(&v);
        if (d) out = static_cast<M>(*d);
        return d;
    } else if constexpr (std::is_same_v<M, std::string>) {
        const auto* s = std::get_if<std::string>(&v);
        if (s) out = *s;
        return s;
    } else {
        const auto* p = std::get_if<Vec3>(&v);
        if (!p) return false;
        if constexpr (std::is_same_v<M, Vec3>)
            out = *p;
        else if constexpr (std::is_same_v<M, Vec2>)
            out = Vec2(*p);
        else
            out = math::fromEuler(*p);
        return true;
    }
}

template <class A>
constexpr ArgKind argKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ArgKind::Text;
    else static_assert(sizeof(A) == 0, "an operation's arguments are ints, floats, bools or strings");
}

template <class D>
D argAs(const Arg& arg) {
    // Throws std::bad_variant_access if the argument holds another alternative; nothing is
    // converted here.
    return std::get<D>(arg);
}

}  // namespace detail

// Fills a TypeInfo from a component's `static void describe(TypeBuilder<T>&)`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    TypeBuilder& name(std::string name) {
        info_.name = std::move(name);
        return *this;
    }

    template <class M>
    TypeBuilder& field(std::string name, M T::*member) {
        FieldInfo f{name, [member](const Component& c) {
                        return detail::toFieldValue(static_cast<const T&>(c).*member);
                    }};
        if constexpr (detail::PlainValue<M>)
            f.set = [member](Component& c, const FieldValue& v) {
                return detail::fromFieldValue(v, static_cast<T&>(c).*member);
            };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A computed field, for values kept in another form.
    template <class F>
        requires std::is_invocable_v<F, const T&>
    TypeBuilder& field(std::string name, F getter) {
        info_.fields.push_back({std::move(name), [getter](const Component& c) {
                                    return detail::toFieldValue(getter(static_cast<const T&>(c)));
                                }});
        return *this;
    }

    // C may be a base of T, which lets a type register methods it inherits. The method's result is
    // discarded.
    template <class R, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, R (C::*fn)()) {
        info_.operations.push_back(
            {std::move(name), ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <class R, class C, class A>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, R (C::*fn)(A)) {
        using D = std::decay_t<A>;
        info_.operations.push_back({std::move(name), detail::argKindOf<A>(), [fn](Component& c, const Arg& a) {
                                        (static_cast<T&>(c).*fn)(detail::argAs<D>(a));
                                    }});
        return *this;
    }

    template <class R, class C, class A, class B>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, R (C::*fn)(A, B)) {
        using DA = std::decay_t<A>;
        using DB = std::decay_t<B>;
        const std::string what = info_.name + "." + name;
        OperationInfo op{std::move(name), detail::argKindOf<A>(), [what](Component&, const Arg&) {
                             throw std::invalid_argument(what + " takes two arguments");
                         }};
        op.arg2 = detail::argKindOf<B>();
        op.call2 = [fn](Component& c, const Arg& a, const Arg& b) {
            (static_cast<T&>(c).*fn)(detail::argAs<DA>(a), detail::argAs<DB>(b));
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    // Registers a base class's fields and operations on this type too.
    template <class Base>
        requires std::is_base_of_v<Base, T>
    void base() {
        // The second builder writes to the same TypeInfo, so a name set by the base's describe
        // replaces one set earlier. A derived type that names itself should do so after this call.
        TypeBuilder<Base> b(info_);
        Base::describe(b);
    }

private:
    TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeRegistry::get() {
    auto it = byType_.find(typeid(T));
    if (it != byType_.end()) return *it->second;
    // The entry is in byType_ before describe runs, so a nested get for the same type returns it,
    // still partly filled, instead of recursing.
    TypeInfo& info = emplace(typeid(T));
    // A default that describe may replace, which is why the name index is written only at the end.
    info.name = demangledTypeName(typeid(T));
    if constexpr (Describable<T>) {
        TypeBuilder<T> builder(info);
        T::describe(builder);
    }
    if constexpr (std::is_copy_constructible_v<T>)
        info.clone = [](const Component& c) -> std::unique_ptr<Component> {
            // Uses T's copy constructor, so the copy's references still point at the originals
            // until they are remapped.
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    // If two types end up with the same name, the later one takes the entry and find and all no
    // longer give the earlier.
    byName_[info.name] = &info;
    return info;
}

}  // namespace cardgame
