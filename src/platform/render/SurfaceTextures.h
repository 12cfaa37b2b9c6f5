#pragma once

#include <cstdint>

#include "platform/render/PaintCanvas.h"

namespace cardgame::paint {

// The surfaces a room and its street are built of. Each repeats seamlessly at its edges, so a mesh can
// tile it (MeshRenderer::tileSize); each is near-white or grey where it can be, so the mesh's colour
// tints it. TexturePainter.h says which words pick which, and what one repeat holds.
void paintPlanks(Canvas& canvas, uint64_t h, bool floor);
void paintBrick(Canvas& canvas, uint64_t h);
void paintTiles(Canvas& canvas, uint64_t h, bool checker);
void paintPaint(Canvas& canvas, uint64_t h);
void paintCeiling(Canvas& canvas, uint64_t h);
void paintPavement(Canvas& canvas, uint64_t h);
void paintAsphalt(Canvas& canvas, uint64_t h);
void paintMetal(Canvas& canvas, uint64_t h);
void paintFacade(Canvas& canvas, uint64_t h);
void paintBin(Canvas& canvas, uint64_t h);

}  // namespace cardgame::paint
