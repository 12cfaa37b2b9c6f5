#pragma once

#include <string>

namespace cardgame {

// A picture, by the name the client loads it under. Game code compares sprites by name; the empty
// name is no picture (an image then draws a plain rectangle of its colour).
using Sprite = std::string;

}  // namespace cardgame
