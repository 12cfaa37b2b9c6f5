#include "sim/Adapters.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Reachability.h"
#include "platform/device/SavedSettings.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/device/ToastService.h"
#include "platform/device/Vibration.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FirstPersonLook.h"
#include "platform/scene/Screen.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdView.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetLayout.h"
#include "sim/Failure.h"

namespace cardgame::sim::adapters {

namespace {

// Frames a command may wait for injected input to be played before it gives up.
constexpr int kInputFrameLimit = 600;

// Runs frames up to the one that applies the last injected step.
void playQueuedInput(Runtime& runtime, Input& input) {
    for (int i = 0; i < kInputFrameLimit && !input.idle(); ++i) runtime.frame();
}

void playInjectedInput(Runtime& runtime, Input& input) {
    // The queue empties in the frame that applies its last step; one more frame lets the router see
    // what that step changed.
    playQueuedInput(runtime, input);
    runtime.frame();
}

std::string pointText(Vec2 p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

// ---- what lies on top of the screen ----

// The object as a failure names what is on top: its name and, when that is not all of it, its path.
std::string named(const GameObject& object) {
    return object.path() == object.name() ? object.name() : object.name() + " (" + object.path() + ")";
}

// "TOP covers WHAT", and when TOP belongs to a full-screen advert, when the player may close it.
std::string covers(Runtime& runtime, const GameObject& top, const std::string& what) {
    std::string message = named(top) + " covers " + what;
    const AdMediation* ads = runtime.findService<AdMediation>();
    for (const GameObject* o = &top; o && ads && ads->showing(); o = o->transform().parent().get()) {
        const Ref<AdView> view = o->getComponent<AdView>();
        if (!view || view->format == AdFormat::Banner || view->format == AdFormat::Mrec) continue;
        const int left = static_cast<int>(std::ceil(ads->secondsLeft()));
        message += "; it is a full-screen advert (" + std::string(adFormatName(view->format)) + ") " +
                   (left > 0 ? "whose countdown ends in " + std::to_string(left) + " s"
                             : std::string("that waits for its close control"));
        break;
    }
    return message;
}

// What a press at a screen point goes to, by the widgets' own hit test: the topmost widget that
// takes the pointer there and the control it belongs to.
struct OnTop {
    Ref<Widget> widget;
    Ref<Selectable> control;
};

OnTop onTopAt(Runtime& runtime, Vec2 point) {
    UiRaycaster& ui = runtime.service<UiRaycaster>();
    return {ui.raycast(point), ui.controlAt(point)};
}

// Why a widget on top at the point keeps the pointer from `what`, for a tap on the 3D scene.
std::string widgetCovers(Runtime& runtime, Vec2 point, const std::string& what) {
    if (const Ref<Widget> widget = onTopAt(runtime, point).widget)
        return covers(runtime, widget->gameObject(), what);
    return "a widget covers " + what + " on the screen";
}

// Where the main camera sees a world point, or a Failure saying why the player could not point there.
Vec2 screenPointOf(Runtime& runtime, const Vec3& world, const std::string& what) {
    const Ref<Camera> camera = Camera::main(runtime);
    if (!camera)
        throw Failure("there is no main camera (an enabled camera on an active object tagged MainCamera)");
    const Vec3 p = camera->worldToScreenPoint(world);
    const Vec2 size = runtime.service<Screen>().size();
    if (p.z <= camera->nearClipPlane) throw Failure(what + " is behind the main camera");
    if (p.x < 0 || p.y < 0 || p.x > size.x || p.y > size.y) throw Failure(what + " is off the screen");
    return {p.x, p.y};
}

Ref<Collider> enabledCollider(const GameObject& object) {
    for (const Ref<Collider>& c : object.getComponents<Collider>())
        if (c->enabled() && !c->flat()) return c;
    return {};
}

// The screen point at which a player would touch the object's collider, checked the way the tap
// router will see it: no widget over it, and the object's collider first along the camera's ray.
Vec2 touchPoint(Runtime& runtime, GameObject& object) {
    const std::string what = object.path();
    if (!object.activeInHierarchy()) throw Failure(what + " is not active");
    if (!enabledCollider(object)) throw Failure(what + " has no enabled collider to touch");
    const Vec2 point = screenPointOf(runtime, centreOf(object), what);
    Input& input = runtime.service<Input>();
    if (input.taps().targets().widgetAt(point)) throw Failure(widgetCovers(runtime, point, what));
    const Ref<Camera> camera = Camera::main(runtime);
    const auto hit =
        runtime.service<PhysicsWorld>().raycast(camera->screenPointToRay(point), camera->farClipPlane);
    if (!hit)
        throw Failure("the camera's ray through " + what +
                      " hits nothing (a collider that was moved takes its place at the next physics step)");
    if (&hit->gameObject() != &object) throw Failure(hit->gameObject().path() + " is in front of " + what);
    return point;
}

// Plays the first frame of an injected press and checks the tap router gave it to the object.
void pressOnto(Runtime& runtime, Input& input, GameObject& object) {
    runtime.frame();
    const Ref<GameObject> pressed = input.taps().pressed();
    if (pressed.get() != &object)
        throw Failure("the press did not reach " + object.path() + " (the tap router gave it to " +
                      (pressed ? pressed->path() : std::string("nothing")) + ")");
}

// The control of type T on the object, or a Failure saying what the object is instead.
template <class T>
T& control(GameObject& object, const char* what) {
    if (Ref<T> found = object.getComponent<T>()) return *found;
    std::string carried;
    for (const auto& c : object.components()) carried += (carried.empty() ? "" : ", ") + c->typeInfo().name;
    throw Failure(object.path() + " is not " + what +
                  (carried.empty() ? std::string(" (it carries nothing)") : " (it carries " + carried + ")"));
}

// ---- controls on the screen ----

void requireUsable(const Selectable& control, const std::string& verb) {
    const std::string why = control.whyNotUsable();
    if (!why.empty()) throw Failure("cannot " + verb + " " + control.gameObject().path() + ": " + why);
}

Vec2 requireOnScreen(Runtime& runtime, Vec2 point, const std::string& what) {
    const Vec2 size = runtime.service<Screen>().size();
    if (point.x < 0 || point.y < 0 || point.x > size.x || point.y > size.y)
        throw Failure(what + " is off the screen (at " + pointText(point) + " on a screen of " +
                      std::to_string(static_cast<int>(size.x)) + " x " +
                      std::to_string(static_cast<int>(size.y)) + ")");
    return point;
}

// The middle of the widget's rectangle on the screen, where a player touches it.
Vec2 centreOnScreen(Runtime& runtime, const GameObject& object) {
    const auto layout = WidgetLayout::of(object, runtime.service<Screen>().size());
    if (!layout) throw Failure(object.path() + " is on no canvas, so it has no place on the screen");
    return requireOnScreen(runtime, layout->quad().at(Vec2(0.5f)), object.path());
}

// The press at the point goes to the control, or a Failure names what is on top there instead.
void requireOnTop(Runtime& runtime, const Selectable& control, Vec2 point) {
    const OnTop top = onTopAt(runtime, point);
    if (top.control.get() == &control) return;
    const std::string what = control.gameObject().path();
    if (top.widget) throw Failure(covers(runtime, top.widget->gameObject(), what));
    std::string message =
        "nothing on the screen takes the pointer at " + what + " (no widget there is a raycast target)";
    if (const Ref<GameObject> behind = runtime.service<Input>().taps().targets().objectAt(point))
        message += "; a press there goes along the camera's ray to " + behind->path();
    throw Failure(message);
}

// Plays the first frame of an injected press and checks the widgets gave it to the control.
void pressDownOn(Runtime& runtime, const Selectable& control) {
    runtime.frame();
    const Ref<Selectable> pressed = runtime.service<UiRaycaster>().pressedControl();
    if (pressed.get() != &control)
        throw Failure("the press did not reach " + control.gameObject().path() + " (the widgets gave it to " +
                      (pressed ? pressed->gameObject().path() : std::string("nothing")) + ")");
}

// A player's tap at the centre of a usable control on top, played up to the press going down on it;
// the release is still queued. Returns the tapped point.
Vec2 tapDownOn(Runtime& runtime, const Selectable& control, const std::string& verb) {
    requireUsable(control, verb);
    const Vec2 point = centreOnScreen(runtime, control.gameObject());
    requireOnTop(runtime, control, point);
    runtime.service<Input>().tap(point);
    pressDownOn(runtime, control);
    return point;
}

size_t characterCount(const std::string& text) {
    size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

void Records::append(const Records& more) {
    plays.insert(plays.end(), more.plays.begin(), more.plays.end());
    links.insert(links.end(), more.links.begin(), more.links.end());
    toasts.insert(toasts.end(), more.toasts.begin(), more.toasts.end());
    vibrations += more.vibrations;
}

// ---- a run ----

void prepareRun(Runtime& runtime, const std::string& probeUrl) {
    // Never the real network: a script's probe gets what its `probe` lines say, from the runner's
    // own server on this machine, in the frame after it asked, as every run of the script does.
    runtime.service<ServiceSettings>().probe.url = probeUrl;
    runtime.service<HttpClient>().setLockstep(true);
}

// ---- saved settings ----

void writeSetting(Runtime& runtime, const std::string& key, int value) {
    runtime.service<SavedSettings>().setInt(key, value);
}
int readSetting(Runtime& runtime, const std::string& key) {
    return runtime.service<SavedSettings>().getInt(key);
}

// ---- device ----

void setReachable(Runtime& runtime, bool reachable) {
    runtime.service<Reachability>().setForced(reachable);
}
bool landscape(Runtime& runtime) {
    return runtime.service<ScreenOrientation>().landscape();
}

// ---- the advert stand-in ----

void setAdFill(Runtime& runtime, bool fill) {
    runtime.service<AdMediation>().setFill(fill);
}
void setAdLoadSeconds(Runtime& runtime, double seconds) {
    runtime.service<AdMediation>().setLoadSeconds(seconds);
}
void failAdLoads(Runtime& runtime, int count) {
    runtime.service<AdMediation>().failNextLoads(count);
}
void setAdClosesItself(Runtime& runtime, bool closes) {
    runtime.service<AdMediation>().setClosesItself(closes);
}
int adFailuresLeft(Runtime& runtime) {
    const auto* ads = runtime.findService<AdMediation>();
    return ads ? ads->forcedFailuresLeft() : 0;
}

// ---- widgets ----

void press(Runtime& runtime, GameObject& object) {
    Button& button = control<Button>(object, "a button");
    const Vec2 point = tapDownOn(runtime, button, "press");
    Input& input = runtime.service<Input>();
    // The click comes with the release, and only if the button is still usable and on top.
    requireUsable(button, "press");
    requireOnTop(runtime, button, point);
    playQueuedInput(runtime, input);
}

std::vector<GameObject*> buttonsRunning(Runtime& runtime, const std::string& type,
                                        const std::string& operation) {
    std::vector<GameObject*> out;
    for (GameObject* object : runtime.sceneObjects(false)) {
        if (!object->activeInHierarchy()) continue;
        for (const Ref<Button>& button : object->getComponents<Button>()) {
            if (!button->enabled()) continue;
            for (const auto& binding : button->onClick.bindings()) {
                const Component* target = binding.target.get();
                if (target && target->typeInfo().name == type && binding.operation == operation) {
                    out.push_back(object);
                    break;
                }
            }
        }
    }
    return out;
}

std::optional<ShownText> textOf(GameObject& object) {
    if (Ref<Text> text = object.getComponent<Text>())
        return ShownText{text->text, text->isActiveAndEnabled()};
    if (Ref<Text3D> label = object.getComponent<Text3D>())
        return ShownText{label->text, label->isActiveAndEnabled()};
    if (Ref<InputField> field = object.getComponent<InputField>())
        return ShownText{field->text(), field->isActiveAndEnabled()};
    return std::nullopt;
}

void typeInto(Runtime& runtime, GameObject& object, const std::string& text) {
    InputField& field = control<InputField>(object, "an input field");
    tapDownOn(runtime, field, "type into");
    Input& input = runtime.service<Input>();
    if (!field.isFocused()) throw Failure("the press on " + object.path() + " did not start editing it");
    // There is no caret to move: the text goes one Backspace at a time from its end.
    for (size_t i = characterCount(field.text()); i > 0; --i) {
        input.pressKey("Backspace");
        input.releaseKey("Backspace");
    }
    input.typeText(text);
    input.pressKey("Return");
    input.releaseKey("Return");
    playQueuedInput(runtime, input);
}

void slide(Runtime& runtime, GameObject& object, float value) {
    Slider& slider = control<Slider>(object, "a slider");
    requireUsable(slider, "slide");
    const float range = slider.maxValue() - slider.minValue();
    const float fraction = range > 0 ? (value - slider.minValue()) / range : 0;
    // A value at or past an end is a drag a little past that end, so the slider's clamp gives it exactly.
    const float to = fraction <= 0 ? -0.05f : fraction >= 1 ? 1.05f : fraction;
    const auto target = slider.screenPointAt(to);
    if (!target) throw Failure(object.path() + " has no drag area with a place and a length on the screen");
    // The handle is grabbed at its middle, so it does not jump; without one the area is pressed at the
    // value (just inside an end).
    const RectTransform* handle = slider.handleRect.get();
    const Vec2 grab = handle && handle->gameObject().activeInHierarchy()
                          ? handle->screenQuad().at(Vec2(0.5f))
                          : *slider.screenPointAt(std::clamp(fraction, 0.01f, 0.99f));
    requireOnTop(runtime, slider, requireOnScreen(runtime, grab, object.path()));
    Input& input = runtime.service<Input>();
    input.press(grab);
    input.moveTo(*target);
    input.release();
    pressDownOn(runtime, slider);
    playQueuedInput(runtime, input);
}

// ---- pointer, keys, camera ----

void tap(Runtime& runtime, GameObject& object) {
    const Vec2 point = touchPoint(runtime, object);
    Input& input = runtime.service<Input>();
    input.tap(point);
    pressOnto(runtime, input, object);
    playInjectedInput(runtime, input);
}

void drag(Runtime& runtime, GameObject& object, GameObject& onto) {
    // A player's drag: down on the object, across the screen for a quarter of a second, up over the other.
    constexpr double kDragSeconds = 0.25;
    const Vec2 from = touchPoint(runtime, object);
    const Vec2 to = screenPointOf(runtime, centreOf(onto), onto.path());
    Input& input = runtime.service<Input>();
    input.press(from);
    input.moveTo(to, kDragSeconds);
    input.release();
    pressOnto(runtime, input, object);
    playInjectedInput(runtime, input);
}

void holdKey(Runtime& runtime, const std::string& key, double seconds) {
    Input& input = runtime.service<Input>();
    if (input.keysBlocked()) {
        // Keys are held back while something covers the whole game; say what, from the screen's middle.
        const Ref<Widget> top = onTopAt(runtime, runtime.service<Screen>().size() * 0.5f).widget;
        throw Failure("keys reach nobody now" +
                      (top ? ": " + covers(runtime, top->gameObject(), "the screen") : std::string()));
    }
    input.holdKey(key, seconds);
    runtime.runFor(seconds);
    // The key comes up in the first frame at or after its time.
    for (int i = 0; i < kInputFrameLimit && (input.keyHeld(key) || !input.idle()); ++i) runtime.frame();
}

void lookAt(Runtime& runtime, const Vec3& point) {
    const Ref<Camera> camera = Camera::main(runtime);
    if (!camera)
        throw Failure("there is no main camera (an enabled camera on an active object tagged MainCamera)");
    Transform& eye = camera->transform();
    const Vec3 to = point - eye.position();
    if (glm::length(to) < 1e-4f) throw Failure("the main camera stands at that point and cannot look at it");
    lookAsPlayer(eye, point);
}

Vec3 centreOf(GameObject& object) {
    if (const Ref<Collider> collider = enabledCollider(object))
        return object.transform().transformPoint(collider->center);
    return object.transform().position();
}

void teleport(GameObject& object, const Vec3& position) {
    object.transform().setPosition(position);
}

// ---- a transform's placement ----

const std::vector<TransformField>& transformFields() {
    static const std::vector<TransformField> fields = {
        {"position", false, false, [](const Transform& t) { return t.position(); },
         [](Transform& t, const Vec3& v) { t.setPosition(v); }},
        {"rotation", false, true, [](const Transform& t) { return t.eulerAngles(); },
         [](Transform& t, const Vec3& v) { t.setEulerAngles(v); }},
        {"scale", false, false, [](const Transform& t) { return t.lossyScale(); },
         [](Transform& t, const Vec3& v) {
             // What the parents' scales leave to this one.
             const Vec3 above = t.parent() ? t.parent()->transform().lossyScale() : Vec3(1);
             if (above.x == 0 || above.y == 0 || above.z == 0)
                 throw Failure(t.gameObject().path() +
                               "'s parents scale it to nothing, so no scale of its own gives " +
                               toText(FieldValue(v)));
             t.setLocalScale(v / above);
         }},
        {"localPosition", true, false, [](const Transform& t) { return t.localPosition(); },
         [](Transform& t, const Vec3& v) { t.setLocalPosition(v); }},
        {"localRotation", true, true, [](const Transform& t) { return t.localEulerAngles(); },
         [](Transform& t, const Vec3& v) { t.setLocalEulerAngles(v); }},
        {"localScale", true, false, [](const Transform& t) { return t.localScale(); },
         [](Transform& t, const Vec3& v) { t.setLocalScale(v); }},
    };
    return fields;
}

// ---- records ----

Records records(Runtime& runtime) {
    Records out;
    if (auto* audio = runtime.findService<AudioService>())
        if (auto* recorder = audio->recorder())
            for (const auto& play : recorder->plays()) out.plays.push_back({play.clip, play.source});
    if (auto* links = runtime.findService<LinkOpener>()) out.links = links->opened();
    if (auto* toasts = runtime.findService<ToastService>())
        for (const Toast& toast : toasts->shown()) out.toasts.push_back(toast.text);
    if (auto* vibration = runtime.findService<Vibration>()) out.vibrations = vibration->count();
    return out;
}

void clearRecords(Runtime& runtime) {
    if (auto* audio = runtime.findService<AudioService>())
        if (auto* recorder = audio->recorder()) recorder->clear();
    if (auto* links = runtime.findService<LinkOpener>()) links->clear();
    if (auto* toasts = runtime.findService<ToastService>()) toasts->clear();
    if (auto* vibration = runtime.findService<Vibration>()) vibration->clear();
}

bool recordsPlays(Runtime& runtime) {
    // A run that has played nothing yet has no audio service; it would record if it played.
    auto* audio = runtime.findService<AudioService>();
    return !audio || audio->recorder();
}
bool hasAudioSource(GameObject& object) {
    return object.getComponent<AudioSource>() != nullptr;
}

// ---- the dump ----

std::vector<std::string> dumpExtras(const Component&) {
    return {};
}

}  // namespace cardgame::sim::adapters
