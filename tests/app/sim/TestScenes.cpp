#include "TestScenes.h"

#include "platform/audio/AudioSource.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Reachability.h"
#include "platform/device/SavedSettings.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/device/ToastService.h"
#include "platform/device/Vibration.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldValues.h"
#include "platform/services/AdMediation.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"

namespace cardgame::testing {

void Counter::describe(TypeBuilder<Counter>& t) {
    t.name("Counter");
    t.field("count", &Counter::count);
    t.field("speed", &Counter::speed);
    t.field("label", &Counter::label);
    t.field("flag", &Counter::flag);
    t.field("spot", &Counter::spot);
    t.field("grid", &Counter::grid);
    t.field("rolled", &Counter::rolled);
    t.field("countAtStart", &Counter::countAtStart);
    t.field("target", &Counter::target);
    t.field("items", &Counter::items);
    t.field("nothing", &Counter::nothing);
    t.field("position", [](const Counter& c) { return c.transform().position(); });
    t.operation("Add", &Counter::Add);
    t.operation("Scale", &Counter::Scale);
    t.operation("Rename", &Counter::Rename);
    t.operation("SetFlag", &Counter::SetFlag);
    t.operation("Reset", &Counter::Reset);
    t.operation("Roll", &Counter::Roll);
    t.operation("Mark", &Counter::Mark);
}

void Counter::onApplicationPause(bool paused) {
    runtime().log().write(paused ? "paused" : "resumed");
}
void Counter::onApplicationQuit() {
    runtime().log().write("quit with count " + std::to_string(count));
}

void Tile::describe(TypeBuilder<Tile>& t) {
    t.name("Tile");
    t.field("number", &Tile::number);
}

void Watcher::describe(TypeBuilder<Watcher>& t) {
    t.name("Watcher");
    t.field("heldFrames", &Watcher::heldFrames);
    t.field("forward", [](const Watcher& w) { return w.transform().forward(); });
    // Reads the parent without a check, so a Watcher has to sit on a child object, as Eye does
    // under Body.
    t.field("bodyForward", [](const Watcher& w) { return w.transform().parent()->transform().forward(); });
}

// Adds one for each update that finds W held, so the count measures frames and not key presses.
void Watcher::update() {
    if (runtime().service<Input>().keyHeld("W")) ++heldFrames;
}

void Touchable::describe(TypeBuilder<Touchable>& t) {
    t.name("Touchable");
    t.field("taps", &Touchable::taps);
    t.field("downs", &Touchable::downs);
    t.field("ups", &Touchable::ups);
}

void Curtain::describe(TypeBuilder<Curtain>& t) {
    t.name("Curtain");
    t.field("cover", &Curtain::cover);
    t.operation("Open", &Curtain::Open);
    t.operation("Close", &Curtain::Close);
}

void Gadget::describe(TypeBuilder<Gadget>& t) {
    t.name("Gadget");
    // These fields keep no copy in the Gadget: they ask the services, so a read shows the state
    // the services have at that moment.
    t.field("online", [](const Gadget& g) { return g.runtime().service<Reachability>().reachable(); });
    t.field("adFill", [](const Gadget& g) { return g.runtime().service<AdMediation>().behaviour().fill; });
    t.field("adLoadSeconds",
            [](const Gadget& g) { return g.runtime().service<AdMediation>().behaviour().loadSeconds; });
    t.field("adFailuresLeft",
            [](const Gadget& g) { return g.runtime().service<AdMediation>().forcedFailuresLeft(); });
    t.field("probeStatus", &Gadget::probeStatus);
    t.operation("Probe", &Gadget::Probe);
    t.operation("Save", &Gadget::Save);
    t.operation("Open", &Gadget::Open);
    t.operation("Toast", &Gadget::Toast);
    t.operation("Buzz", &Gadget::Buzz);
    t.operation("Portrait", &Gadget::Portrait);
}

void Gadget::Probe() {
    // The callback holds a Ref and tests it before writing, because the answer may come when the
    // Gadget is gone. A 503 answer stores 503, a network error stores -1, and until the callback
    // runs the old value stays.
    Ref<Gadget> self(this);
    runtime().service<HttpClient>().get(runtime().service<ServiceSettings>().probe.url,
                                        [self](const HttpResult& r) {
                                            if (self)
                                                self->probeStatus = r.networkError ? -1 : r.responseCode;
                                        });
}

void Gadget::Save(int cash) {
    runtime().service<SavedSettings>().setInt("Cash", cash);
}
void Gadget::Open(std::string url) {
    runtime().service<LinkOpener>().open(std::move(url));
}
void Gadget::Toast(std::string text) {
    runtime().service<ToastService>().show(std::move(text));
}
void Gadget::Buzz() {
    runtime().service<Vibration>().vibrate();
}
void Gadget::Portrait() {
    runtime().service<ScreenOrientation>().set(Orientation::Portrait);
}

void registerTestScenes(Runtime& runtime) {
    runtime.sceneList().add(0, "Board", [](Runtime& r) {
        GameObject& board = r.createObject("Board");
        Counter& counter = board.addComponent<Counter>();
        for (int i = 0; i < 3; ++i) {
            GameObject& slot = r.createObject("Slot", &board);
            slot.addComponent<Tile>().number = i + 1;
            slot.transform().setPosition({static_cast<float>(i), 0, 5});
            counter.items.push_back(slot);
        }
        counter.target = counter.items[1];
        GameObject& panel = r.createObject("Panel");
        r.createObject("Label", &panel).addComponent<Text>().text = "Paused";
        panel.setActive(false);
        GameObject& far = r.createObject("Far");
        far.transform().setPosition({10, 0, 0});
        far.setTag("Goal");
        far.addComponent<Text3D>().text = "Far away";

        GameObject& canvas = r.createObject("Canvas");
        canvas.addComponent<Canvas>();
        Curtain& curtain = canvas.addComponent<Curtain>();
        // Widgets in a column at the lower-left corner, clear of the middle where the boxes are. Each
        // control shows an image, which is what takes the pointer.
        int row = 0;
        const auto widget = [&](const char* name) -> GameObject& {
            GameObject& o = r.createObject(name, &canvas);
            RectTransform& rect = o.addComponent<RectTransform>();
            rect.setAnchors({0, 0}, {0, 0});
            rect.sizeDelta = {100, 30};
            rect.anchoredPosition = {60, 20 + 40 * row++};
            return o;
        };
        const auto control = [&](const char* name) -> GameObject& {
            GameObject& o = widget(name);
            o.addComponent<Image>();
            return o;
        };
        const auto button = [&](const char* name, Component& target, const char* operation,
                                Arg arg) -> Button& {
            Button& b = control(name).addComponent<Button>();
            b.onClick.bind(target, operation, std::move(arg));
            return b;
        };
        button("Plus", counter, "Add", 10);
        button("Again", counter, "Add", 1);
        button("Reset", counter, "Reset", {});
        button("Locked", counter, "SetFlag", false).interactable = false;
        button("Secret", counter, "Roll", {}).gameObject().setActive(false);
        widget("Title").addComponent<Text>().text = "Welcome";
        control("Name").addComponent<InputField>().onEndEdit.bind(counter, "Rename");
        control("Volume").addComponent<Slider>();
        button("Show", curtain, "Open", {});
        widget("Ghost").addComponent<Button>().onClick.bind(counter, "Scale", 2.0f);
        GameObject& cover = r.createObject("Sheet", &canvas);
        cover.addComponent<RectTransform>().stretchToParent();
        cover.addComponent<Image>();
        GameObject& shut = r.createObject("Shut", &cover);
        shut.addComponent<RectTransform>().pinTo({1, 1}, {-20, -20}, {100, 30});
        shut.addComponent<Image>();
        shut.addComponent<Button>().onClick.bind(curtain, "Close");
        curtain.cover = cover;
        cover.setActive(false);
        r.createObject("Speaker").addComponent<AudioSource>(AudioClip{"ding", 0.5});
        const auto box = [&](const char* name, Vec3 at, Vec3 centre) {
            GameObject& o = r.createObject(name);
            o.transform().setPosition(at);
            o.addComponent<BoxCollider>().center = centre;
            o.addComponent<Touchable>();
        };
        box("Crate", {0, 0, 8}, {0, 1, 0});
        box("Hidden", {0, 1, 12}, {0, 0, 0});
        box("Back", {0, 0, -5}, {0, 0, 0});
        r.createObject("Phone").addComponent<Gadget>();
        GameObject& body = r.createObject("Body");
        GameObject& eye = r.createObject("Eye", &body);
        eye.setTag(Camera::kMainTag);
        eye.addComponent<Camera>();
        eye.addComponent<Watcher>();
    });
    runtime.sceneList().add(1, "Second", [](Runtime& r) { r.createObject("Other"); });
}

}  // namespace cardgame::testing
