#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "sim/Commands.h"
#include "sim/RawInput.h"

namespace cardgame::sim {

void play(Runtime& runtime, const cmd::PointerDown& c) {
    runtime.service<Input>().press(c.point);
}
void play(Runtime& runtime, const cmd::PointerMove& c) {
    runtime.service<Input>().moveTo(c.point, c.seconds);
}
void play(Runtime& runtime, const cmd::PointerUp& c) {
    Input& input = runtime.service<Input>();
    if (c.point) input.moveTo(*c.point);
    input.release();
}
void play(Runtime& runtime, const cmd::Wheel& c) {
    runtime.service<Input>().turnWheel(c.notches);
}
void play(Runtime& runtime, const cmd::KeyDown& c) {
    Input& input = runtime.service<Input>();
    if (c.seconds > 0)
        input.holdKey(c.name, c.seconds);
    else
        input.pressKey(c.name);
}
void play(Runtime& runtime, const cmd::KeyUp& c) {
    runtime.service<Input>().releaseKey(c.name);
}
void play(Runtime& runtime, const cmd::TextInput& c) {
    runtime.service<Input>().typeText(c.text);
}
void play(Runtime& runtime, const cmd::ScreenSize& c) {
    runtime.service<Screen>().setSize(c.width, c.height);
}

void execute(Session& s, const cmd::PointerDown& c) {
    play(s.runtime(), c);
}
void execute(Session& s, const cmd::PointerMove& c) {
    play(s.runtime(), c);
}
void execute(Session& s, const cmd::PointerUp& c) {
    play(s.runtime(), c);
}
void execute(Session& s, const cmd::Wheel& c) {
    play(s.runtime(), c);
}
void execute(Session& s, const cmd::KeyDown& c) {
    play(s.runtime(), c);
}
void execute(Session& s, const cmd::KeyUp& c) {
    play(s.runtime(), c);
}
void execute(Session& s, const cmd::TextInput& c) {
    play(s.runtime(), c);
}
void execute(Session& s, const cmd::ScreenSize& c) {
    play(s.runtime(), c);
}
void execute(Session& s, const cmd::Frame& c) {
    s.runtime().frame(c.seconds);
}
void execute(Session& s, const cmd::AdsClose& c) {
    s.setAdClosesItself(c.itself);
}

}  // namespace cardgame::sim
