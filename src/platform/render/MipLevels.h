#pragma once

#include <vector>

#include "platform/render/TexturePainter.h"

namespace cardgame {

// The picture at half its width and height (at least one pixel): each pixel the average of the two
// by two it covers, rounded as the software rasteriser's linear filter rounds when it makes mipmaps
// (across first, then down, each halving rounded half up), so pictures made here match its own.
Pixels halved(const Pixels& pixels);

// The picture followed by each halving down to one pixel: a full mipmap chain.
std::vector<Pixels> mipLevels(Pixels base);

}  // namespace cardgame
