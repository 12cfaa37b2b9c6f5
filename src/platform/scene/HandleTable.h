#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"

namespace cardgame {

class Object;

// Maps handles to the live objects of one Runtime. A released slot bumps its generation, so every
// handle to what it held stops resolving at once.
class HandleTable {
  public:
    HandleTable() { slots_.push_back({nullptr, 0}); }

    Handle add(Object* object);
    // A handle for an object not made yet: it resolves to nothing until `fill` gives it its object.
    Handle reserve() { return add(nullptr); }
    void fill(Handle handle, Object* object) { slots_[handle.index].object = object; }
    void remove(Handle handle);
    Object* find(Handle handle) const {
        // Slot 0 holds nothing, so the null handle needs no test of its own.
        if (handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    // The two halves of find for a handle this table gave out, for loops over thousands a frame:
    // slots are never dropped, so its index is in range and one compare tells whether it is still
    // good. A good handle of an object made whole always holds it (only reserve leaves a slot empty).
    bool isCurrent(Handle handle) const { return slots_[handle.index].generation == handle.generation; }
    Object* objectAt(Handle handle) const { return slots_[handle.index].object; }
    size_t liveCount() const { return slots_.size() - 1 - free_.size(); }

    // Original -> copy, by handle key, for the objects and components of a tree being copied.
    using CopyMap = std::unordered_map<uint64_t, Handle>;
    // While one is open, a handle to an original that a Ref copies or makes becomes its copy's handle,
    // so a copied tree's references, whether a registered field, a member of a member or a capture
    // of a stored callback, point into the copy.
    class Redirect {
      public:
        Redirect(HandleTable& table, const CopyMap& copies) : table_(table) { table_.redirect_ = &copies; }
        ~Redirect() { table_.redirect_ = nullptr; }
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;

      private:
        HandleTable& table_;
    };
    Handle follow(Handle handle) const {
        if (!redirect_) return handle;
        const auto it = redirect_->find(handle.key());
        return it == redirect_->end() ? handle : it->second;
    }

  private:
    struct Slot {
        Object* object;
        uint32_t generation;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    const CopyMap* redirect_ = nullptr;
};

}  // namespace cardgame
