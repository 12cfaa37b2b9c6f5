#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/scene/Object.h"

namespace cardgame {

// Raised when game code reaches through a Ref to something that no longer exists.
class NullRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A weak handle to a GameObject or Component. It never keeps its target alive, and once the target
// is destroyed it compares equal to null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            table_ = &target->handleTable();
            handle_ = target->handle();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!table_) return nullptr;
        return static_cast<T*>(table_->find(handle_));
    }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

    // The same target seen as a more derived type; null when it is not one.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    Handle handle() const { return handle_; }

private:
    T& deref() const {
        T* target = get();
        if (!target) throw NullRefError("reached through a reference to a destroyed or missing object");
        return *target;
    }

    const HandleTable* table_ = nullptr;
    Handle handle_;
};

}  // namespace cardgame
