#include "platform/client/WidgetPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "platform/client/TextureCache.h"
#include "platform/device/ToastService.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/WidgetTree.h"

namespace cardgame::client {

namespace {

ImU32 colourOf(const Vec4& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.x, 0.0f, 1.0f), std::clamp(c.y, 0.0f, 1.0f),
                                                 std::clamp(c.z, 0.0f, 1.0f), std::clamp(c.w, 0.0f, 1.0f)));
}

ImVec2 im(Vec2 v) {
    return ImVec2(v.x, v.y);
}

// The widget that shows the enabled control nearest above the topmost raycast target at the point.
const Widget* hoveredGraphic(Runtime& runtime, Vec2 pointer) {
    const Ref<Widget> hit = runtime.service<UiRaycaster>().raycast(pointer);
    if (!hit) return nullptr;
    // The first enabled control on the way up decides. If it cannot interact or is pressed,
    // nothing is lit, and controls further up are not considered.
    for (const GameObject* o = &hit->gameObject(); o; o = o->transform().parent().get())
        for (auto& control : o->getComponents<Selectable>())
            if (control->enabled())
                return control->canInteract() && !control->pressed() ? control->shownBy().get() : nullptr;
    return nullptr;
}

void paintImage(ImDrawList& list, const Image& image, const WidgetDraw& draw, const ScreenMapping& mapping,
                const Vec4& colour, TextureCache& textures) {
    const std::vector<UiVertex> triangles = image.fillTriangles(draw.quad);
    if (triangles.empty()) return;
    const bool pictured = !image.sprite.empty();
    if (pictured)
        list.PushTextureID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(textures.get(image.sprite))));
    // Without a picture every vertex samples the font atlas's white pixel, so the plain colour
    // comes out and no texture change is needed.
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    const ImU32 col = colourOf(colour);
    const int count = static_cast<int>(triangles.size());
    // Reserves as many indices as vertices, since no vertex is shared. The loop must write exactly
    // this many of both.
    list.PrimReserve(count, count);
    for (const UiVertex& v : triangles) {
        // Pictures are stored top row first.
        const ImVec2 uv = pictured ? ImVec2(v.uv.x, 1 - v.uv.y) : white;
        // The index has to be written before its vertex, because PrimWriteVtx moves _VtxCurrentIdx
        // on.
        list.PrimWriteIdx(static_cast<ImDrawIdx>(list._VtxCurrentIdx));
        list.PrimWriteVtx(im(mapping.toImGui(v.position)), uv, col);
    }
    if (pictured) list.PopTextureID();
}

// Each particle a small square round its place, shrinking and fading as it ages.
void paintParticles(ImDrawList& list, const ParticleSystem& system, const WidgetDraw& draw,
                    const ScreenMapping& mapping, const Vec4& tint) {
    const Vec2 centre = draw.quad.at(Vec2(0.5f));
    for (const ParticleSystem::Particle& p : system.particles()) {
        const float left = system.remaining(p);
        const Vec2 at = centre + Vec2(p.position.x, -p.position.y) * draw.pixelScale;
        const float half = 0.5f * p.size * left * draw.pixelScale;
        if (half < 0.5f) continue;
        const Vec4 c(Vec3(p.colour), p.colour.w * tint.w * std::min(1.0f, 2 * left));
        list.AddRectFilled(im(mapping.toImGui(at - Vec2(half))), im(mapping.toImGui(at + Vec2(half))),
                           colourOf(c), half / mapping.pixelsPerPoint.y * 0.4f);
    }
}

// Points into the string that was laid out, which must stay alive and unchanged while the lines
// are in use. The width is in the units of the size given to layOut().
struct Line {
    const char* begin;
    const char* end;
    float width;
};

// Lines of a text as they are drawn: hard breaks, then (when wrapping) breaks at the box's width.
std::vector<Line> layOut(ImFont& font, float size, const std::string& text, bool wrap, float width) {
    std::vector<Line> lines;
    const char* p = text.c_str();
    const char* const end = p + text.size();
    while (true) {
        const char* lineEnd = std::find(p, end, '\n');
        const char* s = p;
        // The body runs at least once, so blank lines keep their place: "a\n\nb" gives three
        // lines, and an empty text gives one.
        do {
            const char* cut = wrap && width > 0
                                  ? font.CalcWordWrapPositionA(size / font.FontSize, s, lineEnd, width)
                                  : lineEnd;
            if (cut == s && s < lineEnd) cut = s + 1;  // a box narrower than one letter still shows it
            lines.push_back({s, cut, font.CalcTextSizeA(size, FLT_MAX, 0, s, cut).x});
            // Spaces at a wrap point are dropped, so the next line starts at a word.
            s = cut;
            while (s < lineEnd && *s == ' ') ++s;
        } while (s < lineEnd);
        if (lineEnd == end) break;
        p = lineEnd + 1;
    }
    return lines;
}

// `caret`: the text is the one being edited, and a caret blinks at its end.
void paintText(ImDrawList& list, ImFont& font, const Text& text, const WidgetDraw& draw,
               const ScreenMapping& mapping, const Vec4& colour, bool caret) {
    if (text.text.empty() && !caret) return;
    const UiRect box = draw.quad.bounds();
    const float pixels = text.fontSize * draw.pixelScale;
    if (pixels < 1) return;
    const std::vector<Line> lines = layOut(font, pixels, text.text, text.wrap, box.width());
    const Vec2 align = alignmentFraction(text.alignment);
    const float height = pixels * static_cast<float>(lines.size());
    float y = box.min.y + (box.height() - height) * align.y;
    const float points = pixels / mapping.pixelsPerPoint.y;
    const ImU32 col = colourOf(colour);
    // The outline is the text drawn first in its colour, shifted a little every way round; its alpha
    // fades with the text's own, so a text fading out takes its outline with it.
    const Vec4 outline(Vec3(text.outline), text.outline.w * colour.w);
    const bool outlined = outline.w > 0;
    const float spread = std::max(1.0f, pixels * 0.06f);
    const ImU32 outlineCol = colourOf(outline);
    Vec2 end(box.min.x + box.width() * align.x, y);
    for (const Line& line : lines) {
        const float x = box.min.x + (box.width() - line.width) * align.x;
        if (outlined)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx != 0 || dy != 0)
                        list.AddText(&font, points,
                                     im(mapping.toImGui({x + static_cast<float>(dx) * spread,
                                                         y + static_cast<float>(dy) * spread})),
                                     outlineCol, line.begin, line.end);
        list.AddText(&font, points, im(mapping.toImGui({x, y})), col, line.begin, line.end);
        end = Vec2(x + line.width, y);
        y += pixels;
    }
    if (caret) {
        const float thick = std::max(1.0f, pixels * 0.06f);
        list.AddRectFilled(im(mapping.toImGui(end + Vec2(thick, pixels * 0.1f))),
                           im(mapping.toImGui(end + Vec2(2 * thick, pixels * 0.9f))), col);
    }
}

}  // namespace

void WidgetPainter::paint(Runtime& runtime, ImDrawList& list, const ScreenMapping& mapping, Vec2 pointer,
                          bool hover) {
    list.PushClipRect(im(mapping.toImGui({0, 0})), im(mapping.toImGui(mapping.size)), false);
    const Widget* lit = hover ? hoveredGraphic(runtime, pointer) : nullptr;
    // The field being edited shows a caret, on for half of every second.
    const Ref<InputField> editing = runtime.service<UiRaycaster>().focusedField();
    const Text* caretText =
        editing && std::fmod(runtime.clock().realTime(), 1.0) < 0.5 ? editing->textComponent.get() : nullptr;
    for (const WidgetDraw& draw : widgetsInDrawOrder(runtime)) {
        const Widget* widget = draw.widget.get();
        if (!widget || !draw.visible()) continue;
        Vec4 colour = draw.colour;
        if (widget == lit) colour = Vec4(glm::mix(Vec3(colour), Vec3(1), kHoverLift), colour.w);
        // Inside a scroll view or mask; within the viewport's clip as well.
        if (draw.clip)
            list.PushClipRect(im(mapping.toImGui(draw.clip->min)), im(mapping.toImGui(draw.clip->max)), true);
        if (const auto* image = dynamic_cast<const Image*>(widget))
            paintImage(list, *image, draw, mapping, colour, textures_);
        else if (const auto* text = dynamic_cast<const Text*>(widget))
            paintText(list, font_, *text, draw, mapping, colour, text == caretText);
        else if (const auto* particles = dynamic_cast<const ParticleSystem*>(widget))
            paintParticles(list, *particles, draw, mapping, colour);
        if (draw.clip) list.PopClipRect();
    }
    paintToasts(runtime, list, mapping);
    list.PopClipRect();
}

void WidgetPainter::paintToasts(Runtime& runtime, ImDrawList& list, const ScreenMapping& mapping) {
    const ToastService* toasts = runtime.findService<ToastService>();
    if (!toasts) return;
    // Stacked up from the bottom, the newest lowest, as a phone shows them.
    const float pixels = std::max(14.0f, mapping.size.y * 0.035f), pad = pixels * 0.6f;
    // On a screen 1000 high, pixels is 35, pad 21 and bottom 880. A toast of one line is 77 high
    // and starts at 803, so the next one up ends at 782.
    float bottom = mapping.size.y * 0.88f;
    // The lines laid out below point into these texts, so this vector has to outlive them.
    const std::vector<Toast> visible = toasts->visible();
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
        const std::vector<Line> lines = layOut(font_, pixels, it->text, true, mapping.size.x * 0.7f);
        float width = 0;
        for (const Line& l : lines) width = std::max(width, l.width);
        const Vec2 size(width + 2 * pad, pixels * static_cast<float>(lines.size()) + 2 * pad);
        const Vec2 min((mapping.size.x - size.x) / 2, bottom - size.y);
        // A corner radius of half the height gives the box round ends.
        list.AddRectFilled(im(mapping.toImGui(min)), im(mapping.toImGui(min + size)),
                           IM_COL32(40, 40, 40, 225), (size.y / 2) / mapping.pixelsPerPoint.y);
        float y = min.y + pad;
        // Each line is centred on the screen by its own width.
        for (const Line& l : lines) {
            list.AddText(&font_, pixels / mapping.pixelsPerPoint.y,
                         im(mapping.toImGui({(mapping.size.x - l.width) / 2, y})),
                         IM_COL32(255, 255, 255, 255), l.begin, l.end);
            y += pixels;
        }
        bottom = min.y - pad;
    }
}

}  // namespace cardgame::client
