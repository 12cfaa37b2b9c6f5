#pragma once

#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"
#include "support/World.h"

namespace cardgame::testing {

// A headless run with one 1920×1080 canvas at scale 1, and helpers that place widgets on it.
struct UiFixture {
    World world;
    GameObject& canvasObject = world.object("Canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();

    UiFixture() { world->service<Screen>().setSize(1920, 1080); }

    UiRaycaster& ui() { return world->service<UiRaycaster>(); }

    // A rectangle pinned at its centre: `centre` in canvas units from the canvas's lower-left.
    static RectTransform& place(GameObject& o, Vec2 centre, Vec2 size) {
        auto& r = o.addComponent<RectTransform>();
        r.anchorMin = r.anchorMax = Vec2(0);
        r.anchoredPosition = centre;
        r.sizeDelta = size;
        return r;
    }
    GameObject& box(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = world.object(name, parent ? parent : &canvasObject);
        place(o, centre, size);
        return o;
    }
    Image& image(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        return box(name, centre, size, parent).addComponent<Image>();
    }
    // Canvas units to screen pixels at scale 1: y flips.
    static Vec2 screen(Vec2 canvasPoint) { return {canvasPoint.x, 1080 - canvasPoint.y}; }
};

}  // namespace cardgame::testing
