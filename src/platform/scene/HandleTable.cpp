#include "platform/scene/HandleTable.h"

namespace cardgame {

Handle HandleTable::add(Object* object) {
    if (!free_.empty()) {
        const uint32_t index = free_.back();
        free_.pop_back();
        slots_[index].object = object;
        return {index, slots_[index].generation};
    }
    slots_.push_back({object, 1});
    return {static_cast<uint32_t>(slots_.size() - 1), 1};
}

void HandleTable::remove(Handle handle) {
    if (find(handle) == nullptr) return;
    Slot& slot = slots_[handle.index];
    slot.object = nullptr;
    // Generation 0 is skipped on wrap so no live handle ever looks like a fresh table's.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(handle.index);
}

}  // namespace cardgame
