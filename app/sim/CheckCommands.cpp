#include <algorithm>

#include "sim/Commands.h"
#include "sim/Failure.h"
#include "sim/FieldAccess.h"
#include "sim/ObjectQuery.h"

namespace cardgame::sim {

namespace {

// Caps how many entries shownList quotes; the older ones are counted instead.
constexpr size_t kShown = 5;

// Throws Failure when nothing matches, or when several objects match and the selector does not
// pick one, so callers need no check of their own.
GameObject& find(Session& s, const ObjectSelector& selector) {
    return ObjectQuery(s.runtime()).resolve(selector);
}

// Keeps the latest entries, as those are nearest to the failed check. With 7 items first is 2,
// giving "(2 earlier, then) " and the last five.
std::string shownList(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    const size_t first = items.size() > kShown ? items.size() - kShown : 0;
    for (size_t i = first; i < items.size(); ++i) out += (out.empty() ? "" : ", ") + quoted(items[i]);
    if (first) out = "(" + std::to_string(first) + " earlier, then) " + out;
    return out;
}

std::string times(int n) {
    return n == 1 ? "once" : std::to_string(n) + " times";
}

}  // namespace

void execute(Session& s, const cmd::ExpectSetting& c) {
    // A setting is read afresh at the moment of the check, and any of the six comparisons may be
    // applied to it.
    const int found = adapters::readSetting(s.runtime(), c.key);
    if (!holds(c.op, found, c.value))
        throw expectationFailed("setting " + c.key + " " + describe(c.op) + " " + std::to_string(c.value),
                                std::to_string(found));
}

void execute(Session& s, const cmd::ExpectText& c) {
    GameObject& object = find(s, c.object);
    // No value means the object has no widget that could show text, which is reported apart from a
    // text that is hidden or different.
    const auto shown = adapters::textOf(object);
    if (!shown) throw Failure(object.path() + " shows no text (it has no Text, Text3D or InputField)");
    const std::string expected = "text " + quoted(c.text) + " on " + object.path();
    // What the player cannot see does not count, whatever it holds (`expect field` reads it anyway).
    if (!shown->shown)
        throw expectationFailed(expected, "it hidden (its text is " + quoted(shown->text) + ")");
    if (shown->text != c.text) throw expectationFailed(expected, quoted(shown->text));
}

void execute(Session& s, const cmd::ExpectActive& c) {
    GameObject& object = find(s, c.object);
    const bool active = object.activeInHierarchy();
    if (active == c.active) return;
    std::string found = active ? "active" : "inactive";
    // An object whose own flag is off needs no explanation. If its flag is on and it is still
    // inactive, an ancestor is off, and the walk upwards names the nearest one.
    if (!active && object.activeSelf()) {
        // Say which ancestor hides it, the usual surprise.
        for (Ref<GameObject> p = object.transform().parent(); p; p = p->transform().parent())
            if (!p->activeSelf()) {
                found += " (its parent " + p->path() + " is inactive)";
                break;
            }
    }
    throw expectationFailed(object.path() + std::string(c.active ? " active" : " inactive"), found);
}

void execute(Session& s, const cmd::ExpectField& c) {
    GameObject& object = find(s, c.object);
    const FieldAccess field(object, c.component, c.field);
    if (field.matches(c.value)) return;
    const FieldValue value = field.get();
    throw expectationFailed(
        object.path() + " " + field.name() + " = " + (c.value.quoted ? quoted(c.value.text) : c.value.text),
        std::holds_alternative<std::string>(value) ? quoted(toText(value)) : toText(value));
}

void execute(Session& s, const cmd::ExpectLog& c) {
    const auto lines = s.logLines();
    const auto contains = [&](const std::string& line) { return line.find(c.text) != std::string::npos; };
    const std::string among = "among " + std::to_string(lines.size()) + " lines" +
                              (lines.empty() ? "" : " (the last: " + shownList(lines) + ")");
    if (c.count) {
        const int found = static_cast<int>(std::count_if(lines.begin(), lines.end(), contains));
        if (found != *c.count)
            throw expectationFailed(std::to_string(*c.count) + " log " + (*c.count == 1 ? "line" : "lines") +
                                        " containing " + quoted(c.text),
                                    std::to_string(found) + " " + among);
        return;
    }
    auto hit = std::find_if(lines.begin(), lines.end(), contains);
    if (c.present && hit == lines.end())
        throw expectationFailed("a log line containing " + quoted(c.text), "none " + among);
    if (!c.present && hit != lines.end())
        throw expectationFailed("no log line containing " + quoted(c.text), quoted(*hit));
}

void execute(Session& s, const cmd::ExpectLogCount& c) {
    const auto lines = s.logLines();
    if (static_cast<int>(lines.size()) != c.count)
        throw expectationFailed(
            std::to_string(c.count) + (c.count == 1 ? " log line" : " log lines") +
                " since the last clear log",
            std::to_string(lines.size()) + (lines.empty() ? "" : " (the last: " + shownList(lines) + ")"));
}

void execute(Session& s, const cmd::ExpectCue& c) {
    // Without this test the list of plays would say nothing about the sound, and a check for 0
    // plays could pass for the wrong reason.
    if (!adapters::recordsPlays(s.runtime()))
        throw Failure("this run's sound goes to speakers, so no plays are recorded");
    std::string sourcePath;
    if (c.object) {
        const ObjectQuery query(s.runtime());
        // A bare word that names no object is a clip's name; any other OBJECT form must match.
        if (c.object->kind != ObjectSelector::Kind::Name || !query.matches(*c.object).empty()) {
            // A bare word that names several objects still fails here as ambiguous; it does not
            // fall back to a clip's name.
            GameObject& object = query.resolve(*c.object);
            // A bare word naming an object without an audio source leaves sourcePath empty, so it
            // is then taken as a clip's name.
            if (adapters::hasAudioSource(object))
                sourcePath = object.path();
            else if (c.object->kind != ObjectSelector::Kind::Name)
                throw Failure(object.path() + " carries no audio source");
        }
    }
    const auto plays = s.records().plays;
    int count = 0;
    std::vector<std::string> heard;
    for (const auto& p : plays) {
        heard.push_back(p.clip + " from " + p.source);
        // An empty sourcePath selects matching by clip; otherwise any clip played from that object
        // counts.
        if (sourcePath.empty() ? p.clip == c.source.text : p.source == sourcePath) ++count;
    }
    // A given count must be met exactly, so 0 asserts that nothing played; without a count one
    // play is enough.
    const bool ok = c.count ? count == *c.count : count > 0;
    if (ok) return;
    const std::string what =
        sourcePath.empty() ? "clip " + quoted(c.source.text) : "a cue from " + sourcePath;
    throw expectationFailed(what + " played " + (c.count ? times(*c.count) : "at least once"),
                            times(count) + " (plays since the last clear: " + shownList(heard) + ")");
}

void execute(Session& s, const cmd::ExpectScene& c) {
    Runtime& r = s.runtime();
    // A negative index means no scene is loaded, and must not be used to look up a name.
    const int found = r.sceneIndex();
    if (found == c.index) return;
    throw expectationFailed("scene " + std::to_string(c.index),
                            found < 0
                                ? "no scene loaded"
                                : "scene " + std::to_string(found) + " (" + r.sceneList().name(found) + ")");
}

// An object whose name and tag both equal the word is counted once.
void execute(Session& s, const cmd::ExpectCount& c) {
    int count = 0;
    for (GameObject* o : s.runtime().sceneObjects(false))
        if (o->name() == c.name || o->tag() == c.name) ++count;
    if (count != c.count)
        throw expectationFailed(std::to_string(c.count) + " active objects named or tagged " + c.name,
                                std::to_string(count));
}

void execute(Session& s, const cmd::ExpectOrientation& c) {
    const bool landscape = adapters::landscape(s.runtime());
    if (landscape != c.landscape)
        throw expectationFailed(std::string("orientation ") + (c.landscape ? "landscape" : "portrait"),
                                landscape ? "landscape" : "portrait");
}

void execute(Session& s, const cmd::ExpectLink& c) {
    const auto links = s.records().links;
    const int found = static_cast<int>(std::count(links.begin(), links.end(), c.text));
    if (c.count ? found == *c.count : found > 0) return;
    if (!c.count)
        throw expectationFailed("link " + quoted(c.text) + " opened", "links opened: " + shownList(links));
    throw expectationFailed("link " + quoted(c.text) + " opened " + times(*c.count),
                            times(found) + " (links opened: " + shownList(links) + ")");
}

void execute(Session& s, const cmd::ExpectNoLink& c) {
    const auto links = s.records().links;
    if (!c.text) {
        if (!links.empty()) throw expectationFailed("no link opened", "links opened: " + shownList(links));
        return;
    }
    const int found = static_cast<int>(std::count(links.begin(), links.end(), *c.text));
    if (found > 0)
        throw expectationFailed("link " + quoted(*c.text) + " not opened",
                                "it opened " + times(found) + " (links opened: " + shownList(links) + ")");
}

void execute(Session& s, const cmd::ExpectToast& c) {
    // Compared whole, like links, against the toasts recorded so far.
    const auto toasts = s.records().toasts;
    if (std::find(toasts.begin(), toasts.end(), c.text) == toasts.end())
        throw expectationFailed("toast " + quoted(c.text), "toasts shown: " + shownList(toasts));
}

void execute(Session& s, const cmd::ExpectVibrations& c) {
    // This is the exact total since the last clear, so vibrations from earlier steps count too.
    const int found = s.records().vibrations;
    if (found != c.count)
        throw expectationFailed(std::to_string(c.count) + (c.count == 1 ? " vibration" : " vibrations"),
                                std::to_string(found));
}

void execute(Session& s, const cmd::Clear&) {
    s.clearRecords();
}

void execute(Session& s, const cmd::ClearLog&) {
    s.clearLog();
}

}  // namespace cardgame::sim
