#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScreenQuad.h"
#include "platform/ui/UiRect.h"

namespace cardgame {

class Canvas;
class Runtime;
class Widget;

// One widget to draw this frame, with everything the client needs laid out already.
struct WidgetDraw {
    Ref<Widget> widget;    // an Image or a Text: widget.as<Image>(), widget.as<Text>()
    ScreenQuad quad;       // pixels, top-left origin, y down
    Vec4 colour{1};        // the widget's colour times the tint of the control it shows
    float pixelScale = 1;  // pixels per canvas unit: a text's font size times this is its pixel size
    int sortOrder = 0;     // of its canvas
    // The part of the screen the masks above it leave it (pixels, as the quad); none when unclipped.
    std::optional<UiRect> clip;

    // The widget shows at the point: inside its quad and not clipped away there. The ray cast hits
    // only what this says, so the pointer never lands on a part that is not drawn.
    bool showsAt(const Vec2& screenPoint) const {
        return quad.contains(screenPoint) && clipShows(clip, screenPoint);
    }
    // Something of it can show: it is not clipped away entirely.
    bool visible() const { return !clip || clip->overlaps(quad.bounds()); }
};

// The root canvases that are active and enabled, back to front: by sort order, then scene order.
std::vector<Ref<Canvas>> canvasesInDrawOrder(Runtime& runtime);

// Every active, enabled widget on those canvases, back to front: canvas by canvas, and within a
// canvas parents before children and earlier siblings before later ones (later ones are on top).
// An inactive object hides its subtree; a disabled widget hides only itself; a disabled canvas
// inside a tree hides its subtree. An enabled RectMask (a ScrollView is one) clips the widgets of
// its object and subtree to its rectangle.
std::vector<WidgetDraw> widgetsInDrawOrder(Runtime& runtime);

}  // namespace cardgame
