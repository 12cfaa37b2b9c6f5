#pragma once

#include <cstddef>
#include <cstdint>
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
    void remove(Handle handle);
    Object* find(Handle handle) const {
        if (handle.index == 0 || handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    size_t liveCount() const { return slots_.size() - 1 - free_.size(); }

  private:
    struct Slot {
        Object* object;
        uint32_t generation;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace cardgame
