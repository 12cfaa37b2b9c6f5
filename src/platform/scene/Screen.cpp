#include "platform/scene/Screen.h"

#include <algorithm>

namespace cardgame {

void Screen::setSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace cardgame
