#include "sim/Adapters.h"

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
#include "platform/input/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Camera.h"
#include "platform/services/AdMediation.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
#include "sim/Failure.h"

namespace cardgame::sim::adapters {

namespace {

// Frames a command may wait for injected input to be played before it gives up.
constexpr int kInputFrameLimit = 600;

void playInjectedInput(Runtime& runtime, Input& input) {
    // The queue empties in the frame that applies its last step; one more frame lets the router see
    // what that step changed.
    for (int i = 0; i < kInputFrameLimit && !input.idle(); ++i) runtime.frame();
    runtime.frame();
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
    if (input.taps().targets().widgetAt(point)) throw Failure("a widget covers " + what + " on the screen");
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

// ---- a full-screen advert over the game ----

// While a full-screen advert covers the screen a player reaches only the advert's own controls.
void refuseUnderAdvert(Runtime& runtime, const GameObject* target) {
    const AdMediation* ads = runtime.findService<AdMediation>();
    if (!ads || !ads->showing() || (target && target->path().starts_with("Adverts/"))) return;
    const int left = static_cast<int>(std::ceil(ads->secondsLeft()));
    throw Failure("a full-screen advert (" + std::string(adFormatName(ads->showing()->format)) +
                  ") covers the screen; " +
                  (left > 0 ? "its countdown ends in " + std::to_string(left) + " s"
                            : std::string("it waits for its close control")));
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
int adFailuresLeft(Runtime& runtime) {
    const auto* ads = runtime.findService<AdMediation>();
    return ads ? ads->forcedFailuresLeft() : 0;
}

// ---- widgets ----

void click(GameObject& object) {
    refuseUnderAdvert(object.runtime(), &object);
    Button& button = control<Button>(object, "a button");
    if (!button.click()) throw Failure("cannot press " + object.path() + ": " + button.whyNotUsable());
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
    refuseUnderAdvert(runtime, &object);
    InputField& field = control<InputField>(object, "an input field");
    if (!field.submit(text)) throw Failure("cannot type into " + object.path() + ": " + field.whyNotUsable());
}

void slide(Runtime& runtime, GameObject& object, float value) {
    refuseUnderAdvert(runtime, &object);
    Slider& slider = control<Slider>(object, "a slider");
    if (!slider.dragTo(value)) throw Failure("cannot slide " + object.path() + ": " + slider.whyNotUsable());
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
    refuseUnderAdvert(runtime, nullptr);
    Input& input = runtime.service<Input>();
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
    // A camera on a body is the first-person rig: the body turns about the vertical, so the player
    // walks where they look, and the camera only pitches. A camera of its own turns whole.
    if (const Ref<GameObject> parent = eye.parent()) {
        Transform& body = parent->transform();
        Vec3 facing = body.forward();
        facing.y = 0;
        const Vec3 wanted(to.x, 0, to.z);
        if (glm::length(facing) > 1e-5f && glm::length(wanted) > 1e-5f) {
            const float turn = std::atan2(wanted.x, wanted.z) - std::atan2(facing.x, facing.z);
            body.setRotation(glm::angleAxis(turn, math::kUp) * body.rotation());
        }
    }
    eye.lookAt(point);
}

Vec3 centreOf(GameObject& object) {
    if (const Ref<Collider> collider = enabledCollider(object))
        return object.transform().transformPoint(collider->center);
    return object.transform().position();
}

void teleport(GameObject& object, const Vec3& position) {
    object.transform().setPosition(position);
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
