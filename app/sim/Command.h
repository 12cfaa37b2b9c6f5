#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Value.h"
#include "sim/ObjectSelector.h"

namespace cardgame::sim {

enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// The operator as text, such as "<=", for use in failure messages.
std::string describe(Compare op);
// Whether `found op wanted` is true; the order of the two values matters for the four
// inequalities.
bool holds(Compare op, int64_t found, int64_t wanted);

// One parsed script command per struct, named after its keyword.
namespace cmd {

// Setup and flow.
struct Seed {
    uint64_t seed;
};
struct Setting {
    std::string key;
    int value;
};
struct Reachable {
    bool on;
};
struct AdsFill {
    bool on;
};
struct AdsLatency {
    double seconds;
};
struct AdsFail {
    int count;
};
struct Probe {
    std::optional<int> status;
};  // none: nothing answers
struct Launch {};
struct LoadScene {
    int index;
};
struct Relaunch {};
// The application quits, as when the player closes the window; checks may follow.
struct Quit {};
struct Run {
    double seconds;
};
struct Frames {
    int count;
};
struct Condition;
// Runs frames until a check holds, at most `seconds` of game time.
struct RunUntil {
    std::shared_ptr<const Condition> condition;
    double seconds;
};
struct Pause {
    bool on;
};

// Acting.
struct Press {
    ObjectSelector object;
};
struct PressFor {
    std::string type, operation;
};
struct Tap {
    ObjectSelector object;
};
struct Aim {
    ObjectSelector object;
};
struct Look {
    Vec3 point;
};
struct Drag {
    ObjectSelector object, onto;
};
struct Type {
    ObjectSelector object;
    std::string text;
};
struct Slide {
    ObjectSelector object;
    float value;
};
struct Key {
    std::string name;
    double seconds;
};
struct Call {
    ObjectSelector object;
    std::string component, operation;
    Arg arg, arg2;  // none when not given
};
struct Move {
    ObjectSelector object;
    Vec3 position;
};
struct MoveNear {
    ObjectSelector object, other;
    float distance;
};
// A field written before its scene starts: applied when the next scene is built.
struct Set {
    ObjectSelector object;
    std::string component, field;
    Token value;
};

// Raw input and frames, as a recording of play writes them: each goes into the input queue as the
// window's events put it there, and `frame` runs one frame of the given real time.
struct PointerDown {
    Vec2 point;
};
struct PointerMove {
    Vec2 point;
    double seconds;  // a glide; 0: at once
};
struct PointerUp {
    std::optional<Vec2> point;  // moves there first
};
struct Wheel {
    Vec2 notches;
};
struct KeyDown {
    std::string name;
    double seconds;  // comes up by itself after that long; 0: until a keyup
};
struct KeyUp {
    std::string name;
};
struct TextInput {
    std::string text;
};
struct ScreenSize {
    int width, height;
};
struct Frame {
    double seconds;
};
struct AdsClose {
    bool itself;
};

// Checking.
struct ExpectSetting {
    std::string key;
    Compare op;
    int value;
};
struct ExpectText {
    ObjectSelector object;
    std::string text;
};
struct ExpectActive {
    ObjectSelector object;
    bool active;
};
struct ExpectField {
    ObjectSelector object;
    std::string component, field;
    Token value;
};
struct ExpectLog {
    std::string text;
    bool present;
    std::optional<int> count;  // lines containing it; none: at least one
};
struct ExpectLogCount {
    int count;
};
// SOURCE is an OBJECT carrying an audio source when one matches, else a clip's name.
struct ExpectCue {
    Token source;
    std::optional<ObjectSelector> object;
    // None asks for at least one play; a number, 0 included, must be met exactly.
    std::optional<int> count;
};
struct ExpectPath {
    ObjectSelector from;
    ObjectSelector to;
    std::optional<ObjectSelector> around;  // an object whose navigation obstacle no leg may cross
};
struct ExpectScene {
    int index;
};
struct ExpectCount {
    // Compared with both the name and the tag of an object.
    std::string name;
    int count;
};
struct ExpectOrientation {
    bool landscape;
};
struct ExpectLink {
    std::string text;
    std::optional<int> count;  // none: at least once
};
struct ExpectNoLink {
    std::optional<std::string> text;  // none: no link at all
};
struct ExpectToast {
    std::string text;
};
struct ExpectVibrations {
    int count;
};
struct Clear {};
struct ClearLog {};

}  // namespace cmd

using Command =
    std::variant<cmd::Seed, cmd::Setting, cmd::Reachable, cmd::AdsFill, cmd::AdsLatency, cmd::AdsFail,
                 cmd::Probe, cmd::Launch, cmd::LoadScene, cmd::Relaunch, cmd::Quit, cmd::Run, cmd::Frames,
                 cmd::Pause, cmd::RunUntil, cmd::Press, cmd::PressFor, cmd::Tap, cmd::Aim, cmd::Look,
                 cmd::Drag, cmd::Type, cmd::Slide, cmd::Key, cmd::Call, cmd::Move, cmd::MoveNear, cmd::Set,
                 cmd::PointerDown, cmd::PointerMove, cmd::PointerUp, cmd::Wheel, cmd::KeyDown, cmd::KeyUp,
                 cmd::TextInput, cmd::ScreenSize, cmd::Frame, cmd::AdsClose, cmd::ExpectSetting,
                 cmd::ExpectText, cmd::ExpectActive, cmd::ExpectField, cmd::ExpectLog, cmd::ExpectLogCount,
                 cmd::ExpectCue, cmd::ExpectPath, cmd::ExpectScene, cmd::ExpectCount, cmd::ExpectOrientation,
                 cmd::ExpectLink, cmd::ExpectNoLink, cmd::ExpectToast, cmd::ExpectVibrations, cmd::Clear,
                 cmd::ClearLog>;

namespace cmd {
// One of the expect commands, as `run until` waits for it.
struct Condition {
    Command check;
};
}  // namespace cmd

struct ScriptLine {
    int number = 0;    // from 1
    std::string text;  // as written, without the line break
    // Starts out as the variant's first alternative, a Seed of 0, until a parsed command is
    // assigned.
    Command command;
};

// Lines carry their own numbers, so a position in the vector need not equal the line's number in
// the script.
struct Script {
    std::string name;  // the path it was read from, as given
    std::vector<ScriptLine> lines;
};

}  // namespace cardgame::sim
