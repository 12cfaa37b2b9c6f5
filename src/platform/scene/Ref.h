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
// is destroyed it compares equal to null. While the runtime copies a tree, a Ref copied (or made)
// from one to an original of that tree is one to its copy instead (see HandleTable::Redirect).
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            table_ = &target->handleTable();
            handle_ = table_->follow(target->handle());
        }
    }
    Ref(const Ref& other) : table_(other.table_), handle_(followed(other)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) {
        table_ = other.table_;
        handle_ = followed(other);
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;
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
    static Handle followed(const Ref& other) {
        return other.table_ ? other.table_->follow(other.handle_) : other.handle_;
    }
    T& deref() const {
        T* target = get();
        if (!target) throw NullRefError("reached through a reference to a destroyed or missing object");
        return *target;
    }

    const HandleTable* table_ = nullptr;
    Handle handle_;
};

}  // namespace cardgame
