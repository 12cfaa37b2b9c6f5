#pragma once

#include <functional>
#include <vector>

namespace cardgame {

// A list of listeners called in the order they were added. Emitting walks a copy, so a listener may
// add another without disturbing the current call.
template <class... Args>
class Signal {
public:
    void add(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void emit(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) listener(args...);
    }
    void clear() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace cardgame
