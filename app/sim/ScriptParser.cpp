#include "sim/ScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string_view>

#include "platform/core/Clock.h"
#include "sim/Failure.h"

namespace cardgame::sim {

namespace {

// Thrown by Args::fail and caught in parseCommand, so it does not leave this file. It lets the
// readers below return plain values instead of passing errors up by hand.
struct Malformed {
    std::string reason;
};

std::string written(const Token& t) {
    return t.quoted ? quoted(t.text) + t.suffix : t.text;
}

// The arguments of one command, read left to right; any misfit throws Malformed with the usage.
class Args {
  public:
    // `first` is the index after the keywords, 1 or 2. The tokens and the usage text are held by
    // reference and view, so both must outlive this object.
    Args(const std::vector<Token>& tokens, size_t first, std::string_view usage)
        : tokens_(tokens), next_(first), usage_(usage) {}

    bool atEnd() const { return next_ >= tokens_.size(); }
    // Looks without consuming. A quoted word does not count, so quotes make a name out of what
    // would be a keyword.
    bool nextIs(std::string_view word) const {
        return !atEnd() && !tokens_[next_].quoted && tokens_[next_].text == word;
    }

    // The readers below all get their token here, so each call moves on by one and arguments must
    // be read in the order they are written. The returned reference points into the caller's token
    // list.
    const Token& take(const std::string& what) {
        if (atEnd()) fail("missing " + what);
        return tokens_[next_++];
    }

    std::string word(const std::string& what) {
        const Token& t = take(what);
        if (t.quoted) fail(what + " is a plain word, not a text in quotes: " + written(t));
        return t.text;
    }
    // A word, or a text in quotes for one with spaces (setting keys, names, clips).
    std::string name(const std::string& what) {
        const Token& t = take(what);
        if (!t.suffix.empty()) fail("unexpected " + t.suffix + " after " + quoted(t.text));
        return t.text;
    }
    std::string text(const std::string& what) {
        const Token& t = take(what);
        if (!t.quoted) fail(what + " must be a text in double quotes, got " + t.text);
        if (!t.suffix.empty()) fail("unexpected " + t.suffix + " after " + quoted(t.text));
        return t.text;
    }
    // An object takes one token. The selector's own message is passed on, and fail adds the
    // command's usage to it.
    ObjectSelector object(const std::string& what = "OBJECT") {
        const Token& t = take(what);
        std::string error;
        auto selector = ObjectSelector::parse(t, error);
        if (!selector) fail(error);
        return *selector;
    }

    int64_t integer(const std::string& what, int64_t min, int64_t max) {
        const Token& t = take(what);
        int64_t value = 0;
        if (t.quoted || !parseInt(t.text, value)) fail(what + " must be a whole number, got " + written(t));
        if (value < min || value > max)
            fail(what + " must be between " + std::to_string(min) + " and " + std::to_string(max) + ", got " +
                 t.text);
        return value;
    }
    // Every number has a range: a huge one would overflow whatever counts frames or places from it.
    double number(const std::string& what, bool allowNegative = true, double max = kLargestNumber) {
        const Token& t = take(what);
        double value = 0;
        if (t.quoted || !parseNumber(t.text, value)) fail(what + " must be a number, got " + written(t));
        if (!allowNegative && value < 0) fail(what + " must not be negative, got " + t.text);
        if (value > max || value < -max)
            fail(what + " must be " + (allowNegative ? "between -" + shown(max) + " and " : "at most ") +
                 shown(max) + ", got " + t.text);
        return value;
    }
    // A float exactly as written: a recording's screen points read back to the bits they had.
    float coordinate(const std::string& what) {
        const Token& t = take(what);
        float value = 0;
        const char* end = t.text.data() + t.text.size();
        auto [stop, ec] = std::from_chars(t.text.data(), end, value);
        if (t.quoted || ec != std::errc() || stop != end || t.text.empty() || !std::isfinite(value))
            fail(what + " must be a number, got " + written(t));
        if (value > kLargestNumber || value < -kLargestNumber)
            fail(what + " must be between -" + shown(kLargestNumber) + " and " + shown(kLargestNumber) +
                 ", got " + t.text);
        return value;
    }
    static constexpr double kLargestNumber = 1e9;
    // A day of game time: longer runs belong in a benchmark.
    static constexpr double kLongestRun = 86400;
    bool choice(const std::string& what, std::string_view yes, std::string_view no) {
        const Token& t = take(what);
        if (!t.quoted && t.text == yes) return true;
        if (!t.quoted && t.text == no) return false;
        fail(what + " must be " + std::string(yes) + " or " + std::string(no) + ", got " + written(t));
    }
    // "Type.member", both plain identifiers.
    std::pair<std::string, std::string> member(const std::string& what) {
        const std::string w = word(what);
        const auto dot = w.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == w.size() ||
            w.find('.', dot + 1) != std::string::npos)
            fail("expected " + what + " (a registered type's name, a dot and the member's name), got " + w);
        return {w.substr(0, dot), w.substr(dot + 1)};
    }

    void end() {
        if (!atEnd()) fail("unexpected " + written(tokens_[next_]));
    }
    // Everything not read yet, taken at once.
    std::vector<Token> rest() {
        std::vector<Token> out(tokens_.begin() + static_cast<std::ptrdiff_t>(std::min(next_, tokens_.size())),
                               tokens_.end());
        next_ = tokens_.size();
        return out;
    }

    // Because this never returns, readers such as choice can end with it and need no return value
    // after it.
    [[noreturn]] void fail(const std::string& reason) const {
        throw Malformed{reason + " (usage: " + std::string(usage_) + ")"};
    }

    static std::string shown(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    static bool parseInt(const std::string& s, int64_t& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && !s.empty();
    }
    static bool parseNumber(const std::string& s, double& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && !s.empty() && std::isfinite(out);
    }

  private:
    const std::vector<Token>& tokens_;
    size_t next_;
    std::string_view usage_;
};

// How long `run until` waits when the script does not say: a minute of game time.
constexpr double kDefaultWait = 60;

constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();
constexpr int64_t kLargestScreen = 16384;

Vec3 point(Args& a) {
    const float x = static_cast<float>(a.number("X"));
    const float y = static_cast<float>(a.number("Y"));
    const float z = static_cast<float>(a.number("Z"));
    return {x, y, z};
}

Vec2 screenPoint(Args& a, const std::string& x = "X", const std::string& y = "Y") {
    const float first = a.coordinate(x);
    return {first, a.coordinate(y)};
}

// Longer steps than the clock takes would be cut short without a word.
double frameSeconds(Args& a) {
    const double seconds = a.number("SECONDS", false);
    if (seconds > Clock::kMaxDelta)
        a.fail("SECONDS must be at most " + Args::shown(Clock::kMaxDelta) +
               " (the longest frame the clock takes), got " + Args::shown(seconds));
    return seconds;
}

Arg callArgument(Args& a, const std::string& what) {
    const Token& t = a.take(what);
    if (t.quoted) {
        if (!t.suffix.empty()) a.fail("unexpected " + t.suffix + " after " + quoted(t.text));
        return t.text;
    }
    if (t.text == "true") return true;
    if (t.text == "false") return false;
    int64_t i = 0;
    if (Args::parseInt(t.text, i)) {
        if (i < kIntMin || i > kIntMax) a.fail(what + " " + t.text + " is out of the range of an int");
        return static_cast<int>(i);
    }
    double d = 0;
    if (Args::parseNumber(t.text, d)) return static_cast<float>(d);
    a.fail(what + " must be an int, a float, true, false or a text in double quotes, got " + t.text);
}

Compare comparison(Args& a) {
    const Token& t = a.take("OP");
    static const std::pair<std::string_view, Compare> ops[] = {
        {"=", Compare::Equal},      {"!=", Compare::NotEqual}, {"<", Compare::Less},
        {"<=", Compare::LessEqual}, {">", Compare::Greater},   {">=", Compare::GreaterEqual}};
    // Whole texts are compared, so "<=" cannot be mistaken for "<" and the order of the list does
    // not matter.
    if (!t.quoted)
        for (const auto& [text, op] : ops)
            if (t.text == text) return op;
    a.fail("OP must be one of = != < <= > >=, got " + written(t));
}

Command runUntil(Args& a);

struct Entry {
    std::string_view keyword;  // one word, or two for `expect ...`, `ads ...` and `clear log`
    std::string_view usage;
    std::string_view help;  // what it does, in one line for `cardgame sim --help`
    std::function<Command(Args&)> parse;
};

const std::vector<Entry>& entries() {
    static const std::vector<Entry> table = {
        {"seed", "seed N", "seeds the random source (this run and every relaunch)",
         [](Args& a) -> Command {
             return cmd::Seed{static_cast<uint64_t>(a.integer("N", 0, std::numeric_limits<int64_t>::max()))};
         }},
        {"setting", "setting KEY VALUE", "writes a saved setting (an int)",
         [](Args& a) -> Command {
             std::string key = a.name("KEY");
             return cmd::Setting{std::move(key), static_cast<int>(a.integer("VALUE", kIntMin, kIntMax))};
         }},
        {"reachable", "reachable on|off",
         "forces the internet reachable or not (reachable until a script says not)",
         [](Args& a) -> Command { return cmd::Reachable{a.choice("the state", "on", "off")}; }},
        {"ads fill", "ads fill on|off", "whether the advert network fills its loads",
         [](Args& a) -> Command { return cmd::AdsFill{a.choice("the fill", "on", "off")}; }},
        {"ads latency", "ads latency SECONDS", "how long the advert network takes to load",
         [](Args& a) -> Command { return cmd::AdsLatency{a.number("SECONDS", false)}; }},
        {"ads fail", "ads fail N", "the next N loads of full-screen adverts fail",
         [](Args& a) -> Command { return cmd::AdsFail{static_cast<int>(a.integer("N", 0, kIntMax))}; }},
        {"ads close", "ads close self|player",
         "whether a full-screen advert closes itself when its countdown ends (self, the default here) or "
         "waits for its close control, as in the window",
         [](Args& a) -> Command { return cmd::AdsClose{a.choice("who closes it", "self", "player")}; }},
        {"probe", "probe CODE|down", "what the connectivity probe's server answers, or that nothing answers",
         [](Args& a) -> Command {
             const Token& t = a.take("CODE");
             if (!t.quoted && t.text == "down") return cmd::Probe{std::nullopt};
             int64_t code = 0;
             if (t.quoted || !Args::parseInt(t.text, code) || code < 100 || code > 599)
                 a.fail("CODE must be an HTTP status from 100 to 599, or down; got " + written(t));
             return cmd::Probe{static_cast<int>(code)};
         }},
        {"launch", "launch", "starts the application at build index 0",
         [](Args&) -> Command { return cmd::Launch{}; }},
        {"scene", "scene N", "loads the scene with build index N now",
         [](Args& a) -> Command { return cmd::LoadScene{static_cast<int>(a.integer("N", 0, kIntMax))}; }},
        {"relaunch", "relaunch", "quits and starts again over the same saved settings",
         [](Args&) -> Command { return cmd::Relaunch{}; }},
        {"quit", "quit",
         "quits, as when the player closes the window (the quit calls run); checks may follow",
         [](Args&) -> Command { return cmd::Quit{}; }},
        {"run until", "run until CHECK [max SECONDS]",
         "runs frames until CHECK, an expect command's check, holds; after SECONDS (60) fails with its "
         "message",
         [](Args& a) -> Command { return runUntil(a); }},
        {"run", "run SECONDS", "runs that much game time in fixed frames",
         [](Args& a) -> Command { return cmd::Run{a.number("SECONDS", false, Args::kLongestRun)}; }},
        {"frames", "frames N", "runs N frames",
         [](Args& a) -> Command { return cmd::Frames{static_cast<int>(a.integer("N", 0, kIntMax))}; }},
        {"pause", "pause on|off", "sends the application to the background and back",
         [](Args& a) -> Command { return cmd::Pause{a.choice("the state", "on", "off")}; }},

        {"press for", "press for Type.Operation",
         "presses the one active button whose click runs Type.Operation",
         [](Args& a) -> Command {
             auto [type, op] = a.member("Type.Operation");
             return cmd::PressFor{type, op};
         }},
        {"press", "press OBJECT",
         "taps a button at its centre on the screen; whatever is on top there takes the tap",
         [](Args& a) -> Command { return cmd::Press{a.object()}; }},
        {"tap", "tap OBJECT", "taps an object's collider through the main camera",
         [](Args& a) -> Command { return cmd::Tap{a.object()}; }},
        {"aim", "aim OBJECT", "turns the main camera to the object",
         [](Args& a) -> Command { return cmd::Aim{a.object()}; }},
        {"look", "look X Y Z", "turns the main camera to a world point",
         [](Args& a) -> Command { return cmd::Look{point(a)}; }},
        {"drag", "drag OBJECT ONTO-OBJECT",
         "drags from one object's collider to another's place on the screen",
         [](Args& a) -> Command {
             ObjectSelector what = a.object();
             return cmd::Drag{std::move(what), a.object("ONTO-OBJECT")};
         }},
        {"type", "type OBJECT TEXT", "taps an input field, deletes its text, types TEXT and presses Return",
         [](Args& a) -> Command {
             ObjectSelector what = a.object();
             return cmd::Type{std::move(what), a.text("TEXT")};
         }},
        {"slide", "slide OBJECT VALUE", "drags a slider's handle (or its drag area) to the value",
         [](Args& a) -> Command {
             ObjectSelector what = a.object();
             return cmd::Slide{std::move(what), static_cast<float>(a.number("VALUE"))};
         }},
        {"key", "key NAME SECONDS", "holds a key down for that long",
         [](Args& a) -> Command {
             std::string name = a.name("NAME");
             return cmd::Key{std::move(name), a.number("SECONDS", false)};
         }},
        {"call", "call OBJECT Component.Operation [ARG [ARG2]]",
         "calls a registered operation; an ARG is an int, a float, true, false or a TEXT",
         [](Args& a) -> Command {
             ObjectSelector what = a.object();
             auto [component, op] = a.member("Component.Operation");
             Arg arg, arg2;
             if (!a.atEnd()) arg = callArgument(a, "ARG");
             if (!a.atEnd()) arg2 = callArgument(a, "ARG2");
             return cmd::Call{std::move(what), component, op, arg, arg2};
         }},
        {"move", "move OBJECT X Y Z | move OBJECT near OTHER D",
         "puts an object at a world point, or D from OTHER along the line between them",
         [](Args& a) -> Command {
             ObjectSelector what = a.object();
             // `near` is a keyword only in its own place, so an object may still be named "near".
             if (a.nextIs("near")) {
                 a.take("near");
                 ObjectSelector other = a.object("OTHER");
                 return cmd::MoveNear{std::move(what), std::move(other),
                                      static_cast<float>(a.number("D", false))};
             }
             return cmd::Move{std::move(what), point(a)};
         }},
        {"set", "set OBJECT Component.field VALUE",
         "writes a field as the next scene is built, before its first frame",
         [](Args& a) -> Command {
             ObjectSelector what = a.object();
             auto [component, field] = a.member("Component.field");
             return cmd::Set{std::move(what), component, field, a.take("VALUE")};
         }},

        // Raw input, as `cardgame play --record` writes it; each goes into the queue for the next frame.
        {"screen", "screen WIDTH HEIGHT", "the size of the game's view in pixels (1280 720 unless set)",
         [](Args& a) -> Command {
             const auto width = static_cast<int>(a.integer("WIDTH", 1, kLargestScreen));
             return cmd::ScreenSize{width, static_cast<int>(a.integer("HEIGHT", 1, kLargestScreen))};
         }},
        {"pointer down", "pointer down X Y", "the pointer goes down at a screen point (pixels, y down)",
         [](Args& a) -> Command { return cmd::PointerDown{screenPoint(a)}; }},
        {"pointer move", "pointer move X Y [SECONDS]", "the pointer moves there (gliding for SECONDS)",
         [](Args& a) -> Command {
             const Vec2 to = screenPoint(a);
             return cmd::PointerMove{to, a.atEnd() ? 0.0 : a.number("SECONDS", false, Args::kLongestRun)};
         }},
        {"pointer up", "pointer up [X Y]", "the pointer comes up (moving to X Y first)",
         [](Args& a) -> Command {
             if (a.atEnd()) return cmd::PointerUp{std::nullopt};
             return cmd::PointerUp{screenPoint(a)};
         }},
        {"wheel", "wheel DX DY", "the wheel turns that many notches (y away from the player)",
         [](Args& a) -> Command { return cmd::Wheel{screenPoint(a, "DX", "DY")}; }},
        {"keydown", "keydown NAME [SECONDS]", "a key goes down (and comes up by itself after SECONDS)",
         [](Args& a) -> Command {
             std::string name = a.name("NAME");
             return cmd::KeyDown{std::move(name),
                                 a.atEnd() ? 0.0 : a.number("SECONDS", false, Args::kLongestRun)};
         }},
        {"keyup", "keyup NAME", "a key comes up",
         [](Args& a) -> Command { return cmd::KeyUp{a.name("NAME")}; }},
        {"text", "text TEXT", "text typed on the keyboard, as the window's text events give it",
         [](Args& a) -> Command { return cmd::TextInput{a.text("TEXT")}; }},
        {"frame", "frame SECONDS", "runs one frame of exactly SECONDS of real time (at most 1/3 s)",
         [](Args& a) -> Command { return cmd::Frame{frameSeconds(a)}; }},

        {"expect setting", "expect setting KEY OP VALUE", "a saved setting compared by = != < <= > or >=",
         [](Args& a) -> Command {
             std::string key = a.name("KEY");
             Compare op = comparison(a);
             return cmd::ExpectSetting{std::move(key), op,
                                       static_cast<int>(a.integer("VALUE", kIntMin, kIntMax))};
         }},
        {"expect text", "expect text OBJECT TEXT", "the text an object shows (it must be shown)",
         [](Args& a) -> Command {
             ObjectSelector what = a.object();
             return cmd::ExpectText{std::move(what), a.text("TEXT")};
         }},
        {"expect active", "expect active OBJECT true|false", "whether an object is active in the hierarchy",
         [](Args& a) -> Command {
             ObjectSelector what = a.object();
             return cmd::ExpectActive{std::move(what), a.choice("the state", "true", "false")};
         }},
        {"expect field", "expect field OBJECT Component.field VALUE",
         "a registered field's value, or the Transform's; numbers within 1e-5, angles around the circle",
         [](Args& a) -> Command {
             ObjectSelector what = a.object();
             auto [component, field] = a.member("Component.field");
             return cmd::ExpectField{std::move(what), component, field, a.take("VALUE")};
         }},
        {"expect log", "expect log TEXT [COUNT] | expect log count N",
         "a log line containing TEXT (or COUNT of them); N lines since the last clear log",
         [](Args& a) -> Command {
             // `count` is a keyword only in its own place: a TEXT is always in quotes.
             if (a.nextIs("count")) {
                 a.take("count");
                 return cmd::ExpectLogCount{static_cast<int>(a.integer("N", 0, kIntMax))};
             }
             cmd::ExpectLog log{a.text("TEXT"), true, std::nullopt};
             if (!a.atEnd()) log.count = static_cast<int>(a.integer("COUNT", 0, kIntMax));
             return log;
         }},
        {"expect nolog", "expect nolog TEXT", "no log line contains TEXT",
         [](Args& a) -> Command {
             return cmd::ExpectLog{a.text("TEXT"), false, std::nullopt};
         }},
        {"expect cue", "expect cue SOURCE [COUNT]",
         "a cue played from an object's audio source, or a clip by name (COUNT times)",
         [](Args& a) -> Command {
             cmd::ExpectCue cue{a.take("SOURCE"), std::nullopt, std::nullopt};
             std::string ignored;
             cue.object = ObjectSelector::parse(cue.source, ignored);
             if (!cue.object && cue.source.text.starts_with('@')) a.fail(ignored);
             if (!a.atEnd()) cue.count = static_cast<int>(a.integer("COUNT", 0, kIntMax));
             return cue;
         }},
        {"expect path", "expect path FROM TO [around OBJECT]",
         "walkers find a way from one object to another (none of it through OBJECT's obstacle)",
         [](Args& a) -> Command {
             cmd::ExpectPath path{a.object(), a.object(), std::nullopt};
             if (!a.atEnd()) {
                 if (a.take("around").text != "around") a.fail("expected the word around after TO");
                 path.around = a.object();
             }
             return path;
         }},
        {"expect scene", "expect scene N", "the loaded scene's build index",
         [](Args& a) -> Command { return cmd::ExpectScene{static_cast<int>(a.integer("N", 0, kIntMax))}; }},
        {"expect count", "expect count NAME N", "how many active objects are named or tagged NAME",
         [](Args& a) -> Command {
             std::string name = a.name("NAME");
             return cmd::ExpectCount{std::move(name), static_cast<int>(a.integer("N", 0, kIntMax))};
         }},
        {"expect orientation", "expect orientation landscape|portrait", "the screen's orientation",
         [](Args& a) -> Command {
             return cmd::ExpectOrientation{a.choice("the orientation", "landscape", "portrait")};
         }},
        {"expect link", "expect link TEXT [COUNT]", "a link opened (COUNT times) since the last clear",
         [](Args& a) -> Command {
             cmd::ExpectLink link{a.text("TEXT"), std::nullopt};
             if (!a.atEnd()) link.count = static_cast<int>(a.integer("COUNT", 0, kIntMax));
             return link;
         }},
        {"expect nolink", "expect nolink [TEXT]", "that link (or any link) not opened since the last clear",
         [](Args& a) -> Command {
             cmd::ExpectNoLink nolink;
             if (!a.atEnd()) nolink.text = a.text("TEXT");
             return nolink;
         }},
        {"expect toast", "expect toast TEXT", "a toast shown since the last clear",
         [](Args& a) -> Command { return cmd::ExpectToast{a.text("TEXT")}; }},
        {"expect vibrations", "expect vibrations N", "vibrations since the last clear",
         [](Args& a) -> Command {
             return cmd::ExpectVibrations{static_cast<int>(a.integer("N", 0, kIntMax))};
         }},
        {"clear log", "clear log", "forgets the log lines so far",
         [](Args&) -> Command { return cmd::ClearLog{}; }},
        {"clear", "clear", "forgets the plays, links, toasts and vibrations recorded so far",
         [](Args&) -> Command { return cmd::Clear{}; }},
    };
    return table;
}

// The distinct first words of the commands (or the second words after `prefix`), for messages.
std::string keywordList(std::string_view prefix) {
    std::vector<std::string_view> words;
    for (const auto& e : entries()) {
        if (!e.keyword.starts_with(prefix)) continue;
        // `prefix` must end with its space, or the rest would start with one and be cut to
        // nothing. "ads " gives "fill, latency, fail", while an empty prefix reduces all the
        // `expect ...` entries to a single "expect".
        std::string_view rest = e.keyword.substr(prefix.size());
        rest = rest.substr(0, rest.find(' '));
        if (std::find(words.begin(), words.end(), rest) == words.end()) words.push_back(rest);
    }
    std::string out;
    for (auto w : words) {
        if (!out.empty()) out += ", ";
        out += w;
    }
    return out;
}

// Returns the matching entry and sets `used` to the number of keyword tokens, 1 or 2, which is
// where the arguments begin. Without a match it returns null and leaves `used` alone.
const Entry* findEntry(const std::vector<Token>& tokens, size_t& used) {
    const auto bare = [&](size_t i, std::string_view w) {
        return i < tokens.size() && !tokens[i].quoted && tokens[i].text == w;
    };
    for (const auto& e : entries()) {
        const auto space = e.keyword.find(' ');
        if (space == std::string_view::npos) {
            if (bare(0, e.keyword)) return used = 1, &e;
            continue;
        }
        if (!bare(0, e.keyword.substr(0, space)) || !bare(1, e.keyword.substr(space + 1))) continue;
        // `press for` only in its own shape, so a button may still be named "for".
        if (e.keyword == "press for" && tokens.size() != 3) continue;
        return used = 2, &e;
    }
    return nullptr;
}

bool bareWord(const Token& t, std::string_view word) {
    return !t.quoted && t.text == word;
}

// Parses `tokens` as the check of an expect command; false with `reason` when they are none.
bool parseCheck(std::vector<Token> tokens, Command& out, std::string& reason) {
    tokens.insert(tokens.begin(), Token{"expect", false, ""});
    size_t used = 0;
    if (!findEntry(tokens, used)) {
        reason = "CHECK must be an expect command, one of: " + keywordList("expect ") +
                 " (usage: run until CHECK [max SECONDS])";
        return false;
    }
    return parseCommand(tokens, out, reason);
}

// A trailing `max N` is the limit when what comes before it is a check by itself; otherwise it is part
// of the check (`run until count max 3` waits for three objects named max).
Command runUntil(Args& a) {
    std::vector<Token> tokens = a.rest();
    if (!tokens.empty() && bareWord(tokens.front(), "expect")) tokens.erase(tokens.begin());
    if (tokens.empty()) a.fail("missing CHECK");
    cmd::Condition condition;
    std::string reason;
    const size_t n = tokens.size();
    const bool limited = n >= 3 && bareWord(tokens[n - 2], "max");
    if (limited && parseCheck({tokens.begin(), tokens.end() - 2}, condition.check, reason)) {
        Args limit(tokens, n - 1, "run until CHECK [max SECONDS]");
        const double seconds = limit.number("SECONDS", false, Args::kLongestRun);
        if (seconds <= 0) limit.fail("SECONDS must be more than 0, got " + tokens.back().text);
        return cmd::RunUntil{std::make_shared<const cmd::Condition>(std::move(condition)), seconds};
    }
    // With a limit written, what is wrong before it is the likelier fault.
    std::string whole;
    // The check's own usage says more than this command's.
    if (!parseCheck(tokens, condition.check, limited ? whole : reason)) throw Malformed{reason};
    return cmd::RunUntil{std::make_shared<const cmd::Condition>(std::move(condition)), kDefaultWait};
}

}  // namespace

std::string scriptGrammar() {
    std::string out =
        "Scenario scripts: one command a line, # starts a comment, TEXT is in double quotes (with \\\" and\n"
        "\\\\ as escapes). OBJECT is a name, a path of names from a root (Canvas/HUD/Button), @Type,\n"
        "@Type.field or @Type.field[K] (the object a reference field points at), each with an optional #K\n"
        "for the K-th match in scene order; in quotes, a name with spaces. Component.field also names the\n"
        "Transform's position, rotation (Euler degrees in [0, 360)), scale (in the world), localPosition,\n"
        "localRotation and localScale. press, type and slide act through the screen, as a player's\n"
        "pointer and keys do. screen, pointer, wheel, keydown, keyup, text and frame are raw input and\n"
        "frames, as `cardgame play --record FILE.sim` writes them (X Y are screen pixels from the top left,\n"
        "y down); such a recording replays here to the state the play ended in.\n\nCommands:\n";
    for (const auto& e : entries()) {
        out += "  " + std::string(e.usage) + "\n";
        out += "      " + std::string(e.help) + "\n";
    }
    return out;
}

bool parseCommand(const std::vector<Token>& tokens, Command& out, std::string& reason) {
    size_t used = 0;
    const Entry* entry = findEntry(tokens, used);
    if (!entry) {
        const Token& first = tokens.front();
        if (!first.quoted && (first.text == "expect" || first.text == "ads" || first.text == "pointer")) {
            reason = tokens.size() < 2
                         ? (first.text == "pointer" ? std::string("missing what the pointer does")
                                                    : "missing what to " + first.text)
                         : "unknown command " + quoted(first.text + " " + written(tokens[1]));
            reason += " (" + first.text + " is followed by one of: " + keywordList(first.text + " ") + ")";
        } else {
            reason = "unknown command " + written(first) + " (commands: " + keywordList("") + ")";
        }
        return false;
    }
    try {
        Args args(tokens, used, entry->usage);
        out = entry->parse(args);
        args.end();
        return true;
    } catch (const Malformed& m) {
        reason = m.reason;
        return false;
    }
}

ParsedScript parseScript(std::string name, const std::string& text) {
    ParsedScript parsed;
    parsed.script.name = std::move(name);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before a line can be skipped, so blank and malformed lines keep their numbers
        // and messages match what an editor shows, from 1.
        ++number;
        // getline leaves the '\r' of a CRLF ending in place, and ScenarioRunner reads files in
        // binary mode, so it is removed here before tokenizing.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string error;
        auto tokens = tokenize(line, error);
        // No token list means the line could not be split and `error` says why. An empty list is a
        // line without a command and is skipped silently.
        if (!tokens) {
            parsed.errors.push_back({number, error});
            continue;
        }
        if (tokens->empty()) continue;
        Command command;
        if (!parseCommand(*tokens, command, error)) {
            parsed.errors.push_back({number, error});
            continue;
        }
        // Only good lines are stored, each with its number for failures while running. The script
        // may therefore be incomplete when `errors` is not empty, and runAll does not run it then.
        parsed.script.lines.push_back({number, line, std::move(command)});
    }
    return parsed;
}

}  // namespace cardgame::sim
