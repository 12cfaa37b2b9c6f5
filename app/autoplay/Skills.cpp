#include "autoplay/Skills.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/input/Input.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FirstPersonLook.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/Widget.h"

namespace cardgame::autoplay {

namespace {

constexpr float kCornerReach = 0.15f;
constexpr float kGoalReach = 0.12f;
// Walking that gains nothing for this long is stuck; the way is planned again, a few times.
constexpr double kStuckSeconds = 2.0;
constexpr int kReplans = 4;
constexpr double kSidestepSeconds = 0.5;
constexpr double kCoverPatience = 10;

float flatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

Skills::Skills(Runtime& runtime, ScreenReader& screen, Fail fail)
    : runtime_(runtime), screen_(screen), fail_(std::move(fail)) {}

GameObject& Skills::player() const {
    GameObject* body = screen_.find("Player");
    if (!body) throw std::runtime_error("the store has no Player");
    return *body;
}

Vec3 Skills::playerPosition() const {
    return player().transform().position();
}

void Skills::turnTo(Vec3 point) {
    const Ref<Camera> camera = Camera::main(runtime_);
    if (!camera) return;
    Transform& eye = camera->transform();
    const Vec3 to = point - eye.position();
    if (glm::length(to) < 1e-3f) return;
    lookAsPlayer(eye, point);
}

GameObject* Skills::underCrosshair(float reach) const {
    const Ref<Camera> camera = Camera::main(runtime_);
    if (!camera) return nullptr;
    const auto hit = runtime_.service<PhysicsWorld>().raycast(
        camera->screenPointToRay(runtime_.service<Screen>().size() * 0.5f), reach);
    return hit ? &hit->gameObject() : nullptr;
}

TaskList::Task Skills::walkTo(Vec3 goal, bool straight) {
    struct Walk {
        std::vector<Vec3> path;
        size_t corner = 0;
        bool planned = false;
        bool holding = false;
        float best = 1e9f;
        double bestAt = 0;
        int replans = 0;
        double sidestepUntil = 0;
    };
    auto walk = std::make_shared<Walk>();
    return [this, goal, straight, walk]() {
        Input& input = runtime_.service<Input>();
        const double now = runtime_.clock().time();
        const Vec3 at = playerPosition();
        const auto stop = [&] {
            if (walk->holding) input.releaseKey("W");
            walk->holding = false;
        };
        if (!walk->planned) {
            const NavMesh* mesh = runtime_.service<Navigation>().mesh();
            walk->path = mesh && !straight ? mesh->findPath(at, goal) : std::vector<Vec3>{};
            walk->path.push_back(goal);
            walk->corner = 0;
            walk->planned = true;
            walk->best = flatDistance(at, goal);
            walk->bestAt = now;
        }
        const float left = flatDistance(at, goal);
        if (left < kGoalReach) {
            stop();
            return true;
        }
        if (left < walk->best - 0.05f) {
            walk->best = left;
            walk->bestAt = now;
        } else if (now - walk->bestAt > kStuckSeconds) {
            stop();
            if (walk->sidestepUntil > now) return false;
            if (++walk->replans > kReplans) {
                fail_("the way to (" + std::to_string(goal.x) + ", " + std::to_string(goal.z) +
                      ") is blocked: the player stands at (" + std::to_string(at.x) + ", " +
                      std::to_string(at.z) + ")" + (screen_.shown("TouchControlls") ? "" : " and cannot walk (the walking controls are put away)"));
                return true;
            }
            // Up against something the way does not know of: a side step, one way then the other, and
            // the way planned again from there.
            input.holdKey(walk->replans % 2 ? "D" : "A", kSidestepSeconds);
            walk->sidestepUntil = now + kSidestepSeconds;
            walk->planned = false;
            return false;
        }
        if (walk->sidestepUntil > now) return false;
        while (walk->corner + 1 < walk->path.size() && flatDistance(at, walk->path[walk->corner]) < kCornerReach)
            ++walk->corner;
        const Vec3 corner = walk->path[walk->corner];
        const Vec3 eye = Camera::main(runtime_) ? Camera::main(runtime_)->transform().position() : at;
        turnTo(Vec3(corner.x, eye.y, corner.z));
        if (!walk->holding) input.pressKey("W");
        walk->holding = true;
        return false;
    };
}

TaskList::Task Skills::lookAt(Vec3 point) {
    return [this, point]() {
        turnTo(point);
        return true;
    };
}

TaskList::Task Skills::press(std::string name, double patience) {
    struct Press {
        bool tapped = false;
        double since = -1;
        int settle = 0;
    };
    auto state = std::make_shared<Press>();
    return [this, name, patience, state]() {
        Input& input = runtime_.service<Input>();
        const double now = runtime_.clock().time();
        if (state->since < 0) state->since = now;
        if (state->tapped) {
            // The release lands a frame after the press; one more frame lets the click's effects show.
            if (!input.idle()) return false;
            return ++state->settle > 1;
        }
        GameObject* control = screen_.find(name);
        const auto point = control ? screen_.centreOf(*control) : std::nullopt;
        // Something over the control (an overlay while an advert loads) is waited out, as a player would.
        const std::string covered = point ? screen_.coveredBy(*control, *point) : std::string();
        if (!point || !covered.empty()) {
            if (now - state->since > patience) {
                fail_("the control " + name + (point ? " is covered by " + covered : std::string(" did not show")));
                return true;
            }
            return false;
        }
        input.tap(*point);
        state->tapped = true;
        return false;
    };
}

Vec3 Skills::aimPoint(GameObject& thing) {
    for (const Ref<Collider>& c : thing.getComponents<Collider>())
        if (c->enabled() && !c->flat()) return thing.transform().transformPoint(c->center);
    return thing.transform().position();
}

TaskList::Task Skills::tapThing(Ref<GameObject> thing) {
    return [this, thing, tapped = std::make_shared<int>(0), since = std::make_shared<double>(-1)]() {
        Input& input = runtime_.service<Input>();
        if (*tapped > 0) {
            if (!input.idle()) return false;
            return ++*tapped > 2;
        }
        const Ref<Camera> camera = Camera::main(runtime_);
        if (!thing || !thing->activeInHierarchy() || !camera) return true;
        const Vec3 p = camera->worldToScreenPoint(aimPoint(*thing));
        const Vec2 size = runtime_.service<Screen>().size();
        if (p.z <= camera->nearClipPlane || p.x < 0 || p.y < 0 || p.x > size.x || p.y > size.y) {
            fail_(thing->name() + " is not in view");
            return true;
        }
        // A widget over the thing (an overlay while an advert loads) is waited out, as a player would.
        if (input.taps().targets().widgetAt({p.x, p.y})) {
            if (*since < 0) *since = runtime_.clock().time();
            if (runtime_.clock().time() - *since > kCoverPatience) {
                const Ref<Widget> top = runtime_.service<UiRaycaster>().raycast({p.x, p.y});
                fail_(thing->name() + " is covered by " + (top ? top->gameObject().path() : std::string("a widget")));
                return true;
            }
            return false;
        }
        input.tap({p.x, p.y});
        *tapped = 1;
        return false;
    };
}

TaskList::Task Skills::pressInList(std::string name, std::string list) {
    // Far more notches than the longest list takes: a control that never shows fails in `press`.
    constexpr int kMostNotches = 40;
    return [this, name, list, inner = std::make_shared<TaskList::Task>(), notches = std::make_shared<int>(0)]() {
        if (!*inner) {
            GameObject* control = screen_.find(name);
            GameObject* view = screen_.find(list);
            const auto point = control ? screen_.centreOf(*control) : std::nullopt;
            const auto over = view ? screen_.centreOf(*view) : std::nullopt;
            // Scrolled out of the list's window, the control is hidden by it or lies under what
            // surrounds the list: the list turns down, and then up, until it shows.
            const bool hidden = control && (!point || !screen_.coveredBy(*control, *point).empty());
            if (hidden && over && *notches < 3 * kMostNotches) {
                Input& input = runtime_.service<Input>();
                if (!input.idle()) return false;
                input.moveTo(*over);
                input.turnWheel({0, *notches < kMostNotches ? -1.0f : 1.0f});
                ++*notches;
                return false;
            }
            *inner = press(name);
        }
        return (*inner)();
    };
}

TaskList::Task Skills::pressIfShown(std::string name) {
    return [this, name, inner = std::make_shared<TaskList::Task>()]() {
        if (!*inner) {
            if (!screen_.shown(name)) return true;
            *inner = press(name);
        }
        return (*inner)();
    };
}

TaskList::Task Skills::wait(double seconds) {
    return [this, seconds, until = std::make_shared<double>(-1)]() {
        if (*until < 0) *until = runtime_.clock().time() + seconds;
        return runtime_.clock().time() >= *until;
    };
}

TaskList::Task Skills::waitUntil(std::function<bool()> condition, double patience, std::string message) {
    return [this, condition, patience, message, until = std::make_shared<double>(-1)]() {
        if (*until < 0) *until = runtime_.clock().time() + patience;
        if (condition()) return true;
        if (runtime_.clock().time() >= *until) {
            fail_(message);
            return true;
        }
        return false;
    };
}

TaskList::Task Skills::act(std::function<void()> what) {
    return [what]() {
        what();
        return true;
    };
}

}  // namespace cardgame::autoplay
