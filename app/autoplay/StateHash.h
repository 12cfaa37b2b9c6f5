#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cardgame::autoplay {

// FNV-1a, 64 bits: the same text gives the same number on every machine and build.
uint64_t stateHash(std::string_view text);
// The number as 16 lower-case hex digits.
std::string hexDigits(uint64_t value);

}  // namespace cardgame::autoplay
