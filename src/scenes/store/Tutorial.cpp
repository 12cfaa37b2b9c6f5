#include "scenes/store/Tutorial.h"

#include <string>

#include "platform/fx/Bobbing.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/store/StoreContext.h"
#include "tutorial/Tutorial.h"

namespace cardgame {

namespace {

TutorialViewpoint readViewpoint(const ContentNode& node) {
    node.allow({"at", "heading", "pitch"});
    TutorialViewpoint v;
    v.at = node.vec2("at", -100, 100);
    v.heading = node.real("heading", -360, 360);
    v.pitch = node.real("pitch", -80, 80);
    return v;
}

Ref<GameObject> point(Runtime& runtime, GameObject& parent, std::string name, const Vec3& at,
                      const Vec3& euler) {
    GameObject& p = runtime.createObject(std::move(name), &parent);
    p.transform().setPosition(at);
    p.transform().setEulerAngles(euler);
    return p;
}

Ref<GameObject> viewpoint(Runtime& runtime, GameObject& parent, std::string name,
                          const TutorialViewpoint& v) {
    return point(runtime, parent, std::move(name), {v.at.x, 0, v.at.y}, {v.pitch, v.heading, 0});
}

// A marker pointing down with its tip on the arrow's point: a shaft over a diamond head, bobbing.
Ref<GameObject> buildArrow(Runtime& runtime, GameObject& parent, const TutorialContent& c) {
    GameObject& arrow = runtime.createObject("Arrow", &parent);
    GameObject& marker = runtime.createObject("Marker", &arrow);
    Bobbing& bob = marker.addComponent<Bobbing>();
    bob.height = c.bobHeight;
    bob.period = c.bobSeconds;
    const float s = c.arrowSize;
    GameObject& head = runtime.createObject("Head", &marker);
    head.transform().setLocalPosition({0, s * 0.3f, 0});
    head.transform().setLocalEulerAngles({0, 0, 45});
    head.transform().setLocalScale(Vec3(s * 0.42f));
    const Vec3 glow = Vec3(c.arrowColour) * c.arrowGlow;
    head.addComponent<MeshRenderer>(MeshShape::Box, c.arrowColour).emission = glow;
    GameObject& shaft = runtime.createObject("Shaft", &marker);
    shaft.transform().setLocalPosition({0, s * 0.75f, 0});
    shaft.transform().setLocalScale({s * 0.25f, s * 0.5f, s * 0.25f});
    shaft.addComponent<MeshRenderer>(MeshShape::Cylinder, c.arrowColour).emission = glow;
    arrow.setActive(false);
    return arrow;
}

// One intro panel: its box, title and text, and the button that calls `operation`. A panel that
// teaches looking or moving lets touches through to the controls behind it.
Ref<GameObject> buildPanel(StoreContext& store, Tutorial& tutorial, const std::string& name,
                           const PanelSpec& spec, const std::string& operation, bool passThrough) {
    UiKit& ui = store.ui;
    Image& backdrop = ui.panel(name, store.canvas, spec.backdrop);
    backdrop.raycastTarget = !passThrough;
    const WidgetSet& w = spec.widgets;
    GameObject& box = ui.image("Box", backdrop.gameObject(), w["Box"]).gameObject();
    ui.text("Title", box, w["Title"]);
    ui.text("Text", box, w["Text"]);
    ui.button(name + "Button", box, w["Button"], tutorial, operation);
    backdrop.gameObject().setActive(false);
    return backdrop.gameObject();
}

// The touch controls leave the HUD, staying under it, so the intro can show them while the HUD
// is still hidden.
void detachControls(StoreContext& store) {
    const Ref<GameObject> controls = store.hud.transform().find("TouchControlls");
    if (!controls) return;
    controls->transform().setParent(&store.canvas, false);
    controls->transform().setSiblingIndex(store.hud.transform().siblingIndex());
}

}  // namespace

TutorialContent readTutorialContent(const ContentNode& tutorial) {
    tutorial.allow({"arrows", "viewpoints", "arrowColour", "arrowSize", "arrowGlow", "bobHeight",
                    "bobSeconds", "startPanel", "instructionPanel", "lookPanel", "movePanel", "message"});
    TutorialContent c;
    const std::vector<ContentNode> arrows = tutorial.list("arrows", 7, 7);
    for (size_t i = 0; i < arrows.size(); ++i) c.arrows[i] = arrows[i].asVec3(-100, 100);
    const ContentNode views = tutorial.object("viewpoints");
    views.allow({"LookDustbin", "LookSetPrice", "LookShopStatus", "LookCheckOut", "LookDoor"});
    c.dustbin = readViewpoint(views.object("LookDustbin"));
    c.setPrice = readViewpoint(views.object("LookSetPrice"));
    c.shopStatus = readViewpoint(views.object("LookShopStatus"));
    c.checkOut = readViewpoint(views.object("LookCheckOut"));
    c.door = readViewpoint(views.object("LookDoor"));
    c.arrowColour = tutorial.colour("arrowColour");
    c.arrowSize = tutorial.real("arrowSize", 0.05f, 3);
    c.arrowGlow = tutorial.real("arrowGlow", 0, 1);
    c.bobHeight = tutorial.real("bobHeight", 0, 1);
    c.bobSeconds = tutorial.real("bobSeconds", 0.1f, 10);
    c.startPanel = PanelSpec::read(tutorial.object("startPanel"), {"Box", "Title", "Text", "Button"});
    c.instructionPanel =
        PanelSpec::read(tutorial.object("instructionPanel"), {"Box", "Title", "Text", "Button"});
    c.lookPanel = PanelSpec::read(tutorial.object("lookPanel"), {"Box", "Title", "Text", "Button"});
    c.movePanel = PanelSpec::read(tutorial.object("movePanel"), {"Box", "Title", "Text", "Button"});
    c.message = WidgetSet::read(tutorial.object("message"), {"TutorialPanel", "TutorialTxt"});
    return c;
}

void buildTutorial(StoreContext& store) {
    const TutorialContent& c = store.content.tutorial;
    Runtime& runtime = store.runtime;
    GameObject& root = runtime.createObject("Tutorial");
    Tutorial& tutorial = root.addComponent<Tutorial>();

    GameObject& points = runtime.createObject("ArrowPoints", &root);
    for (size_t i = 0; i < c.arrows.size(); ++i)
        tutorial.TutorialArrow.push_back(
            point(runtime, points, "Point " + std::to_string(i), c.arrows[i], Vec3(0)));
    GameObject& views = runtime.createObject("Viewpoints", &root);
    tutorial.LookDustbin = viewpoint(runtime, views, "LookDustbin", c.dustbin);
    tutorial.LookSetPrice = viewpoint(runtime, views, "LookSetPrice", c.setPrice);
    tutorial.LookShopStatus = viewpoint(runtime, views, "LookShopStatus", c.shopStatus);
    tutorial.LookCheckOut = viewpoint(runtime, views, "LookCheckOut", c.checkOut);
    tutorial.LookDoor = viewpoint(runtime, views, "LookDoor", c.door);
    tutorial.Arrow = buildArrow(runtime, root, c);
    tutorial.MainPlayer = runtime.findByName("Player");

    detachControls(store);
    tutorial.inGameScreen = store.hud;
    tutorial.touchPad = store.canvas.transform().find("TouchControlls/LookArea");
    tutorial.joyStick = store.canvas.transform().find("TouchControlls/Joystick");

    tutorial.startPanel = buildPanel(store, tutorial, "startPanel", c.startPanel, "StartPanel", false);
    tutorial.instructionpanel =
        buildPanel(store, tutorial, "instructionpanel", c.instructionPanel, "InstructionPanel", false);
    tutorial.lookPanel = buildPanel(store, tutorial, "lookPanel", c.lookPanel, "LookPanel", true);
    tutorial.movePanel = buildPanel(store, tutorial, "movePanel", c.movePanel, "MovePanel", true);
    Image& message = store.ui.image("TutorialPanel", store.canvas, c.message["TutorialPanel"]);
    message.raycastTarget = false;
    tutorial.TutorialPanel = message.gameObject();
    tutorial.TutorialTxt = store.ui.text("TutorialTxt", message.gameObject(), c.message["TutorialTxt"]);
    message.gameObject().setActive(false);

    // The first open's state; the tutorial's start brings the HUD back on a store opened before.
    tutorial.startPanel->setActive(true);
    store.hud.setActive(false);
    if (tutorial.touchPad) tutorial.touchPad->setActive(false);
    if (tutorial.joyStick) tutorial.joyStick->setActive(false);
}

}  // namespace cardgame
