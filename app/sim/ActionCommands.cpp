#include <cmath>

#include "sim/Commands.h"
#include "sim/Failure.h"
#include "sim/ObjectQuery.h"

namespace cardgame::sim {

namespace {
GameObject& find(Session& s, const ObjectSelector& selector) {
    return ObjectQuery(s.runtime()).resolve(selector);
}

std::string wants(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::Bool:
            return "true or false";
        case ArgKind::Text:
            return "a text in quotes";
    }
    return "?";
}
}  // namespace

void execute(Session& s, const cmd::Press& c) {
    adapters::press(s.runtime(), find(s, c.object));
}

void execute(Session& s, const cmd::PressFor& c) {
    const auto buttons = adapters::buttonsRunning(s.runtime(), c.type, c.operation);
    const std::string what = c.type + "." + c.operation;
    if (buttons.empty()) throw Failure("no active button runs " + what);
    if (buttons.size() > 1)
        throw Failure(std::to_string(buttons.size()) + " active buttons run " + what + ": " +
                      ObjectQuery::listCandidates(buttons, false));
    adapters::press(s.runtime(), *buttons.front());
}

void execute(Session& s, const cmd::Tap& c) {
    adapters::tap(s.runtime(), find(s, c.object));
}

void execute(Session& s, const cmd::Aim& c) {
    adapters::lookAt(s.runtime(), adapters::centreOf(find(s, c.object)));
}

void execute(Session& s, const cmd::Look& c) {
    adapters::lookAt(s.runtime(), c.point);
}

void execute(Session& s, const cmd::Drag& c) {
    // Both ends are resolved before any input is injected, so a selector that fails leaves the
    // pointer untouched.
    GameObject& object = find(s, c.object);
    GameObject& onto = find(s, c.onto);
    adapters::drag(s.runtime(), object, onto);
}

void execute(Session& s, const cmd::Type& c) {
    adapters::typeInto(s.runtime(), find(s, c.object), c.text);
}

void execute(Session& s, const cmd::Slide& c) {
    adapters::slide(s.runtime(), find(s, c.object), c.value);
}

void execute(Session& s, const cmd::Key& c) {
    adapters::holdKey(s.runtime(), c.name, c.seconds);
}

void execute(Session& s, const cmd::Call& c) {
    GameObject& object = find(s, c.object);
    Component& component = ObjectQuery::component(object, c.component);
    const TypeInfo& type = component.typeInfo();
    const OperationInfo* op = type.operation(c.operation);
    if (!op) {
        std::string names;
        for (const auto& o : type.operations) names += (names.empty() ? "" : ", ") + o.name;
        throw Failure(c.component + " has no registered operation " + c.operation +
                      (names.empty() ? std::string(" (it registers none)") : "; it has " + names));
    }
    const bool two = op->arg2 != ArgKind::None;
    const auto given = [](const Arg& arg) {
        return std::holds_alternative<std::string>(arg) ? quoted(toText(arg)) : toText(arg);
    };
    const bool first = !std::holds_alternative<std::monostate>(c.arg);
    const bool second = !std::holds_alternative<std::monostate>(c.arg2);
    const std::string name = c.component + "." + c.operation;
    const std::string takes = name + " takes " + wants(op->arg) + (two ? " and " + wants(op->arg2) : "");
    if (op->arg != ArgKind::None && !first)
        throw Failure(takes + (two ? " (give them as ARG ARG2)" : " (give it as ARG)"));
    if (two && !second) throw Failure(takes + ", got only " + given(c.arg) + " (give them as ARG ARG2)");
    Arg arg, arg2;
    if (!convertArg(c.arg, op->arg, arg) || (!two && second) || (two && !convertArg(c.arg2, op->arg2, arg2)))
        throw Failure(takes + ", got " + given(c.arg) + (second ? " " + given(c.arg2) : ""));
    if (two)
        op->call2(component, arg, arg2);
    else
        op->call(component, arg);
}

void execute(Session& s, const cmd::Move& c) {
    adapters::teleport(find(s, c.object), c.position);
}

void execute(Session& s, const cmd::MoveNear& c) {
    GameObject& object = find(s, c.object);
    GameObject& other = find(s, c.other);
    const Vec3 from = other.transform().position();
    const Vec3 at = object.transform().position();
    Vec3 away = at - from;
    // Dropping the height makes the distance count along the ground only.
    away.y = 0;
    // Normalizing a zero-length vector would divide by zero and give the object a position of NaN,
    // so a near-zero offset is refused.
    if (glm::length(away) < 1e-5f)
        throw Failure(object.path() + " stands straight above or below " + other.path() +
                      ", so there is no line from it to move along");
    // The object keeps its direction from the other one and its own height. With the other at (0,
    // 0, 0), the object at (3, 2, 4) and distance 10, away is (3, 0, 4), its unit vector (0.6, 0,
    // 0.8), and the result (6, 2, 8).
    Vec3 target = from + glm::normalize(away) * c.distance;
    target.y = at.y;
    adapters::teleport(object, target);
}

void execute(Session& s, const cmd::Set& c) {
    s.queueSet(c);
}

}  // namespace cardgame::sim
