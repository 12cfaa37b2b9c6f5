#pragma once

#include <string>
#include <vector>

#include "platform/scene/Runtime.h"

namespace cardgame::autoplay {

// The store day's end state as one canonical text, a line per fact in a fixed order: the saved
// settings, the products' prices, every slot's product and count, the checkout queue, the live
// characters' kinds and positions (to the centimetre), the checkout counter's amounts, and the cues
// played. Nothing of the wall
// clock or the debug log goes in, so one seed gives one text.
std::string dayStateText(Runtime& runtime, const std::vector<std::string>& cues);

}  // namespace cardgame::autoplay
