#pragma once

#include <cstdint>

namespace cardgame {

// Slot index plus generation. Index 0 is never handed out, so a zero handle is null.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool isNull() const { return index == 0; }
    uint64_t key() const { return (uint64_t{generation} << 32) | index; }
    friend bool operator==(const Handle&, const Handle&) = default;
};

}  // namespace cardgame
