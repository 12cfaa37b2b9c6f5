#include "platform/render/MipLevels.h"

#include <algorithm>

namespace cardgame {

Pixels halved(const Pixels& pixels) {
    Pixels half;
    half.width = std::max(1, pixels.width / 2);
    half.height = std::max(1, pixels.height / 2);
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    // A side of one pixel is not halved: its one row (or column) is read twice.
    auto at = [&](int x, int y, int channel) -> int {
        x = std::min(x, pixels.width - 1);
        y = std::min(y, pixels.height - 1);
        return pixels.rgba[(static_cast<size_t>(y) * pixels.width + x) * 4 + channel];
    };
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c) {
                const int top = (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + 1) >> 1;
                const int bottom = (at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c) + 1) >> 1;
                half.rgba[(static_cast<size_t>(y) * half.width + x) * 4 + c] =
                    static_cast<uint8_t>((top + bottom + 1) >> 1);
            }
    return half;
}

std::vector<Pixels> mipLevels(Pixels base) {
    std::vector<Pixels> levels;
    levels.push_back(std::move(base));
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(halved(levels.back()));
    return levels;
}

}  // namespace cardgame
