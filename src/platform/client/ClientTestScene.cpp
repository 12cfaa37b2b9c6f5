#include "platform/client/ClientTestScene.h"

#include <string>

#include "platform/client/ClientRoomScene.h"
#include "platform/device/ToastService.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Sky.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"

namespace cardgame::client {

namespace {

GameObject& mesh(Runtime& runtime, const char* name, MeshShape shape, const Vec4& colour,
                 const Vec3& position, const Vec3& scale = Vec3(1)) {
    GameObject& object = runtime.createObject(name);
    object.addComponent<MeshRenderer>(shape, colour);
    object.transform().setPosition(position);
    object.transform().setLocalScale(scale);
    return object;
}

// A widget pinned by its pivot to the same point of its parent, `position` canvas units away.
GameObject& widget(Runtime& runtime, const char* name, GameObject& parent, Vec2 corner, Vec2 position,
                   Vec2 size) {
    GameObject& object = runtime.createObject(name, &parent);
    object.addComponent<RectTransform>().pinTo(corner, position, size);
    return object;
}

Text& label(Runtime& runtime, GameObject& parent, const char* value, float fontSize, const Vec4& colour) {
    GameObject& object = runtime.createObject("Label", &parent);
    // Stretched over the parent, so centred text lands in the parent's middle whatever its size.
    object.addComponent<RectTransform>().stretchToParent();
    Text& text = object.addComponent<Text>();
    text.text = value;
    text.fontSize = fontSize;
    text.colour = colour;
    text.alignment = TextAlign::MiddleCenter;
    // The label covers its whole parent, so as a raycast target it would stand between the pointer
    // and the button beneath it.
    text.raycastTarget = false;
    return text;
}

void buildWidgets(Runtime& runtime) {
    GameObject& root = runtime.createObject("Canvas");
    Canvas& canvas = root.addComponent<Canvas>();
    canvas.referenceResolution = {1280, 720};
    root.addComponent<RectTransform>();

    GameObject& panel = widget(runtime, "Panel", root, {0, 1}, {20, -20}, {300, 120});
    panel.addComponent<Image>().colour = {0.1f, 0.2f, 0.5f, 1};
    label(runtime, panel, "Card Market", 40, {1, 1, 1, 1});

    GameObject& play = widget(runtime, "PlayButton", root, {1, 0}, {-20, 20}, {220, 80});
    play.addComponent<Image>().colour = {0.2f, 0.75f, 0.3f, 1};
    play.addComponent<Button>();
    label(runtime, play, "Play", 36, {1, 1, 1, 1});

    widget(runtime, "Coin", root, {1, 1}, {-20, -20}, {64, 64}).addComponent<Image>().sprite = "coin";

    // White on the light sky, readable only by its dark outline.
    GameObject& caption = widget(runtime, "Caption", root, {0.5f, 1}, {0, -60}, {400, 60});
    label(runtime, caption, "Day 01", 44, {1, 1, 1, 1}).outline = {0, 0, 0, 1};

    Image& bar = widget(runtime, "Progress", root, {0, 0}, {20, 20}, {300, 30}).addComponent<Image>();
    bar.colour = {0.9f, 0.1f, 0.1f, 1};
    bar.setFillAmount(0.5f);

    // A slider at 70 %: a track, the fill up to the value and a round handle on it.
    GameObject& volume = widget(runtime, "Volume", root, {0, 0}, {20, 70}, {300, 24});
    volume.addComponent<Image>().colour = {0.3f, 0.3f, 0.35f, 1};
    GameObject& fill = runtime.createObject("Fill", &volume);
    RectTransform& fillRect = fill.addComponent<RectTransform>();
    fillRect.sizeDelta = {0, 0};
    fill.addComponent<Image>().colour = {1, 0.6f, 0.1f, 1};
    GameObject& handle = runtime.createObject("Handle", &volume);
    RectTransform& handleRect = handle.addComponent<RectTransform>();
    handleRect.sizeDelta = {36, 12};  // the slider stretches it across the track's height
    handle.addComponent<Image>().sprite = "circle";
    Slider& slider = volume.addComponent<Slider>();
    slider.fillRect = fillRect;
    slider.handleRect = handleRect;
    slider.setValue(0.7f);

    // A field to type the store's name into.
    GameObject& field = widget(runtime, "ShopName", root, {0, 1}, {20, -160}, {300, 56});
    field.addComponent<Image>().colour = {0.95f, 0.95f, 0.95f, 1};
    Text& typed = label(runtime, field, "", 28, {0.1f, 0.1f, 0.1f, 1});
    typed.alignment = TextAlign::MiddleLeft;
    InputField& input = field.addComponent<InputField>();
    input.textComponent = typed;
    input.setText("My card shop");

    // A list of six rows in a viewport that shows three and a half: scrolled a little, so one row is
    // cut by the top edge and one by the bottom. Drag it or turn the wheel over it.
    GameObject& list = widget(runtime, "StockList", root, {1, 1}, {-20, -100}, {200, 180});
    list.addComponent<Image>().colour = {0.15f, 0.15f, 0.18f, 1};
    ScrollView& view = list.addComponent<ScrollView>();
    GameObject& content = runtime.createObject("Content", &list);
    RectTransform& contentRect = content.addComponent<RectTransform>();
    contentRect.setAnchors({0, 1}, {1, 1});
    constexpr int kRows = 6;
    constexpr float kRowHeight = 50;
    contentRect.sizeDelta = {0, kRows * kRowHeight};
    // Fitted as the game's lists are (anchored y minus half the height), then 25 units down the list.
    contentRect.anchoredPosition = {0, -kRows * kRowHeight / 2 + 25};
    view.content = contentRect;
    for (int i = 0; i < kRows; ++i) {
        GameObject& row = runtime.createObject("StockRow", &content);
        RectTransform& rect = row.addComponent<RectTransform>();
        rect.setAnchors({0, 1}, {1, 1});
        rect.pivot = {0.5f, 1};
        rect.anchoredPosition = {0, -kRowHeight * static_cast<float>(i) - 2};
        rect.sizeDelta = {-8, kRowHeight - 4};
        row.addComponent<Image>().colour = {0.1f, 0.85f, 0.9f, 1};
        row.addComponent<Button>();
        label(runtime, row, ("Pack " + std::to_string(i + 1)).c_str(), 26, {1, 1, 1, 1});
    }

    runtime.service<ToastService>().show("Welcome to the store!", 60);
}

}  // namespace

void buildTestScene(Runtime& runtime) {
    GameObject& camera = runtime.createObject("Main Camera");
    // Without a main camera, CameraView::of would fall back to its own fixed view of the origin.
    camera.setTag(Camera::kMainTag);
    camera.addComponent<Camera>();
    camera.transform().setPosition({0, 2.5f, -7});
    // Comes after the position is set, since the direction to the target depends on where the
    // camera stands.
    camera.transform().lookAt({0, 0.5f, 0});

    GameObject& sun = runtime.createObject("Directional Light");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.addComponent<Light>().colour = {1, 0.96f, 0.9f, 1};

    runtime.createObject("Sky").addComponent<Sky>(
        SkyMaterial::blended("sky day", "sky sunset", 0.3f, "Day to sunset"));

    GameObject& floor = mesh(runtime, "Floor", MeshShape::Plane, {1, 1, 1, 1}, {0, 0, 2}, {14, 1, 10});
    floor.getComponent<MeshRenderer>()->texture = "wood floor";

    // The row runs along x from -4 to 4 in steps of 2 at z 0, which leaves the objects at z 2.5
    // and 3 behind it as seen from z -7.
    mesh(runtime, "Box", MeshShape::Box, {0.9f, 0.2f, 0.2f, 1}, {-4, 0.5f, 0});
    mesh(runtime, "Cylinder", MeshShape::Cylinder, {0.2f, 0.8f, 0.3f, 1}, {-2, 0.5f, 0});
    // The y is half the vertical scale, 0.25 for 0.5, which rests a mesh one unit tall on the
    // floor at y 0. Changing the scale means changing the position too.
    mesh(runtime, "HexPrism", MeshShape::HexPrism, {0.2f, 0.4f, 0.95f, 1}, {0, 0.25f, 0}, {1, 0.5f, 1});
    GameObject& sphere = mesh(runtime, "Sphere", MeshShape::Sphere, {0.95f, 0.85f, 0.2f, 1}, {2, 0.5f, 0});
    sphere.addComponent<Outline>(Vec4(1, 0.45f, 0, 1), 5);
    mesh(runtime, "Capsule", MeshShape::Capsule, {0.8f, 0.3f, 0.85f, 1}, {4, 1, 0});

    GameObject& crate =
        mesh(runtime, "Crate", MeshShape::Box, {1, 1, 1, 1}, {-1, 0.4f, 3}, {0.8f, 0.8f, 0.8f});
    crate.getComponent<MeshRenderer>()->texture = "cardboard box";
    crate.transform().setEulerAngles({0, 25, 0});
    // A card face: a plane stood up to face the camera.
    GameObject& card =
        mesh(runtime, "Card", MeshShape::Plane, {1, 1, 1, 1}, {1.5f, 0.9f, 3}, {1.2f, 1, 1.6f});
    card.getComponent<MeshRenderer>()->texture = "card 7";
    // A turn of -90 about x points the plane's upper face towards -z, where the camera is, and
    // stands its z scale upright, so 1.6 governs the card's height and 1.2 its width.
    card.transform().setEulerAngles({-90, 0, 0});
    // Alpha 0.4 makes this the one mesh here whose colour is not fully opaque.
    mesh(runtime, "Glass", MeshShape::Box, {0.6f, 0.9f, 1, 0.4f}, {3.2f, 0.6f, 2.5f}, {1, 1.2f, 0.1f});

    // A price label floating in front of the crate, facing the camera.
    GameObject& price = runtime.createObject("PriceLabel");
    price.transform().setPosition({-1, 1.2f, 2.5f});
    Text3D& text = price.addComponent<Text3D>();
    text.text = "$4.99";
    text.size = 0.4f;
    text.colour = {1, 0.9f, 0.1f, 1};

    buildWidgets(runtime);
}

void addTestScene(Runtime& runtime) {
    runtime.sceneList().add(kTestSceneIndex, "Client test", buildTestScene);
    addRoomScene(runtime);
}

}  // namespace cardgame::client
