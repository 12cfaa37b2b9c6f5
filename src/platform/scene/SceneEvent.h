#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/scene/Value.h"

namespace cardgame {

class Component;

// A list of actions the scene binds to a component's event; raising it runs them all, in order.
// Actions bound to a registered operation by name show in dumps and can be found by scripts; plain
// listeners are for code.
template <class... Args>
class BasicEvent {
    static_assert(sizeof...(Args) <= 1, "an event passes at most one value");

  public:
    struct Binding {
        Ref<Component> target;
        std::string operation;
        Arg fixedArg;  // passed instead of the raised value when set
    };

    // Throws std::invalid_argument when the target's type has no such operation.
    void bind(Component& target, std::string operation, Arg fixedArg = {});
    void listen(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void clear() {
        bindings_.clear();
        listeners_.clear();
    }

    void raise(Args... args) const;

    const std::vector<Binding>& bindings() const { return bindings_; }
    bool empty() const { return bindings_.empty() && listeners_.empty(); }
    // "Type.Operation" for every binding, for dumps and `press for`.
    std::vector<std::string> describeBindings() const;

  private:
    std::vector<Binding> bindings_;
    std::vector<std::function<void(Args...)>> listeners_;
};

using SceneEvent = BasicEvent<>;

namespace detail {
void callBinding(Component& target, const std::string& operation, const Arg& arg);
const TypeInfo& typeOf(const Component& component);
const OperationInfo* checkedOperation(const Component& target, const std::string& operation);

template <class V>
Arg toArg(const V& v) {
    if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, bool> ||
                  std::is_same_v<V, std::string>)
        return v;
    else if constexpr (std::is_integral_v<V>)
        return static_cast<int>(v);
    else if constexpr (std::is_floating_point_v<V>)
        return static_cast<float>(v);
    else
        return std::string(v);
}
}  // namespace detail

template <class... Args>
void BasicEvent<Args...>::bind(Component& target, std::string operation, Arg fixedArg) {
    detail::checkedOperation(target, operation);
    bindings_.push_back({Ref<Component>(&target), std::move(operation), std::move(fixedArg)});
}

template <class... Args>
void BasicEvent<Args...>::raise(Args... args) const {
    // A snapshot, so an action that rebinds this event does not change this raise.
    const auto bindings = bindings_;
    const auto listeners = listeners_;
    for (const auto& b : bindings) {
        Component* target = b.target.get();
        if (!target) continue;
        Arg arg = b.fixedArg;
        if constexpr (sizeof...(Args) == 1)
            if (std::holds_alternative<std::monostate>(arg)) arg = detail::toArg(args...);
        detail::callBinding(*target, b.operation, arg);
    }
    for (const auto& l : listeners) l(args...);
}

template <class... Args>
std::vector<std::string> BasicEvent<Args...>::describeBindings() const {
    std::vector<std::string> out;
    for (const auto& b : bindings_) {
        if (Component* target = b.target.get())
            out.push_back(detail::typeOf(*target).name + "." + b.operation);
        else
            out.push_back("(missing)." + b.operation);
    }
    return out;
}

}  // namespace cardgame
