/*
 * Finds the scene objects a script's selector means and explains the failure when it cannot settle
 * on one. matches gathers the candidates for the selector's kind, and resolve narrows them to a
 * single object or throws. When there are none, nothingMatches builds a message with the nearest
 * names, ranked by the helpers at the top. Objects are looked up afresh in the runtime on each
 * call, so results follow the scene's order at that moment and the pointers should not be kept
 * across a scene change.
 */
#include "sim/ObjectQuery.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/Runtime.h"
#include "sim/Failure.h"

namespace cardgame::sim {

namespace {

// Shared cap for suggestions and for candidate lists, so that a message stays short in a crowded
// scene.
constexpr size_t kShown = 5;

// The cast to unsigned char is required: tolower is undefined for negative char values, which
// bytes outside ASCII can have.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Counts the insertions, deletions and replacements that turn a into b, ignoring case, while
// keeping a single row of the table. "cat" to "cart" gives 1.
size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Holds the value up and to the left of the current cell, which the single row would
        // otherwise have overwritten.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            // At this point row[j] is still the value from the previous row and row[j - 1] is
            // already the new one: a deletion, an insertion, or a replacement that is free when
            // the letters agree.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Up to five candidates shown as `.second`, nearest to `wanted` by their `.first` (scene order among
// equals), without repeats.
std::vector<std::string> nearest(std::string_view wanted,
                                 const std::vector<std::pair<std::string, std::string>>& pool) {
    // Repeats are judged by what would be shown, so two objects sharing a name but not a path both
    // stay.
    std::vector<std::pair<std::string, std::string>> unique;
    for (const auto& p : pool)
        if (std::none_of(unique.begin(), unique.end(), [&](const auto& u) { return u.second == p.second; }))
            unique.push_back(p);
    // Names that contain what was asked for come first ("Button" finds "AcceptButton"), then the
    // fewest edits away.
    const auto rank = [&](const std::string& name) {
        // False sorts before true, so names containing the word lead whatever their distance. For
        // "Button", "AcceptButton" ranks (false, 6) and beats "Bottom" at (true, 2).
        return std::pair(lower(name).find(lower(std::string(wanted))) == std::string::npos,
                         editDistance(wanted, name));
    };
    // The sort must be stable to keep scene order among equal ranks.
    std::stable_sort(unique.begin(), unique.end(),
                     [&](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
    std::vector<std::string> out;
    for (size_t i = 0; i < unique.size() && i < kShown; ++i) out.push_back(unique[i].second);
    return out;
}

// For names that are shown exactly as they are compared.
std::vector<std::string> nearest(std::string_view wanted, const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, std::string>> pool;
    for (const auto& n : names) pool.emplace_back(n, n);
    return nearest(wanted, pool);
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) {
        if (!out.empty()) out += ", ";
        out += item;
    }
    return out;
}

// Compares the registered type name exactly, case included.
bool carries(const GameObject& object, std::string_view typeName) {
    for (const auto& c : object.components())
        if (c->typeInfo().name == typeName) return true;
    return false;
}

// Drops null references and repeats, so two components pointing to the same object yield one match
// instead of an ambiguity.
void addOnce(std::vector<GameObject*>& out, GameObject* object) {
    if (object && std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
}

}  // namespace

// Numbers start at 1 to agree with #K, so a script can copy them as shown. With 7 objects it lists
// five and adds "(and 2 more)".
std::string ObjectQuery::listCandidates(const std::vector<GameObject*>& objects, bool numbered) {
    std::string out;
    for (size_t i = 0; i < objects.size() && i < kShown; ++i) {
        if (i) out += ", ";
        if (numbered) out += "#" + std::to_string(i + 1) + " ";
        out += objects[i]->path();
    }
    if (objects.size() > kShown) out += " (and " + std::to_string(objects.size() - kShown) + " more)";
    return out;
}

// An empty result means no object fits. A TypeField selector can also throw, since its component
// may exist while the field cannot lead to an object.
std::vector<GameObject*> ObjectQuery::matches(const ObjectSelector& selector) const {
    std::vector<GameObject*> out;
    // Inactive objects must be included, or checks such as "expect active" could not name a hidden
    // one.
    const auto all = runtime_.sceneObjects(true);
    switch (selector.kind) {
        case ObjectSelector::Kind::Name:
            for (GameObject* o : all)
                if (o->name() == selector.name) out.push_back(o);
            break;
        case ObjectSelector::Kind::Path:
            for (GameObject* o : all)
                if (o->path() == selector.name) out.push_back(o);
            break;
        case ObjectSelector::Kind::Type:
            for (GameObject* o : all)
                if (carries(*o, selector.name)) out.push_back(o);
            break;
        case ObjectSelector::Kind::TypeField: {
            const std::string written = "@" + selector.name + "." + selector.field;
            // Counts the components of the type, which later tells "nobody carries it" from "the
            // reference is null".
            size_t holders = 0;
            for (GameObject* o : all) {
                for (const auto& c : o->components()) {
                    const TypeInfo& type = c->typeInfo();
                    if (type.name != selector.name) continue;
                    ++holders;
                    const FieldInfo* field = type.field(selector.field);
                    // Fields belong to the type, so the first component found is enough to reject
                    // the name.
                    if (!field) {
                        std::vector<std::string> names;
                        for (const auto& f : type.fields) names.push_back(f.name);
                        throw Failure(selector.name + " has no registered field " + selector.field +
                                      (names.empty()
                                           ? std::string(" (it registers none)")
                                           : "; nearest: " + joined(nearest(selector.field, names))));
                    }
                    const FieldValue value = field->get(*c);
                    if (const auto* single = std::get_if<Ref<GameObject>>(&value)) {
                        // An [K] on a single reference is refused rather than ignored, as the
                        // script expects a list that is not there.
                        if (selector.entry)
                            throw Failure(written + " is a single reference, not a list; drop the [" +
                                          std::to_string(*selector.entry) + "]");
                        addOnce(out, single->get());
                    } else if (const auto* list = std::get_if<std::vector<Ref<GameObject>>>(&value)) {
                        // A list needs an explicit entry even when it holds just one object; the
                        // message shows the objects it refers to.
                        if (!selector.entry) {
                            std::vector<GameObject*> entries;
                            for (const auto& r : *list) addOnce(entries, r.get());
                            throw Failure(written + " is a list of " + std::to_string(list->size()) +
                                          "; pick an entry with [K] from 0" +
                                          (entries.empty() ? "" : ": " + listCandidates(entries, false)));
                        }
                        // Entries count from 0, unlike #K: a list of 3 accepts [0] to [2].
                        if (static_cast<size_t>(*selector.entry) >= list->size())
                            throw Failure(written + " has " + std::to_string(list->size()) + " entries; [" +
                                          std::to_string(*selector.entry) + "] is past the end");
                        addOnce(out, (*list)[*selector.entry].get());
                    } else {
                        throw Failure(written + " is not a reference to an object (its value is " +
                                      toText(value) + ")");
                    }
                }
            }
            // Thrown here because an empty result would make resolve claim that no object carries
            // the type, which would be untrue.
            if (holders > 0 && out.empty()) throw Failure(selector.text + " refers to nothing (null)");
            break;
        }
    }
    return out;
}

// Builds the message only; resolve throws it. The pool pairs the text to compare with the text to
// show, so a name is matched by name but suggested as a full path.
std::string ObjectQuery::nothingMatches(const ObjectSelector& selector) const {
    const auto all = runtime_.sceneObjects(true);
    std::vector<std::pair<std::string, std::string>> pool;
    std::string message;
    switch (selector.kind) {
        case ObjectSelector::Kind::Name:
            message = "no object is named " + selector.name;
            for (GameObject* o : all) pool.emplace_back(o->name(), o->path());
            break;
        case ObjectSelector::Kind::Path:
            message = "no object is at the path " + selector.name;
            for (GameObject* o : all) pool.emplace_back(o->path(), o->path());
            break;
        case ObjectSelector::Kind::Type:
        // The two kinds share a message because a TypeField selector gets here only when no object
        // carries its type.
        case ObjectSelector::Kind::TypeField:
            message = "no object carries " + selector.name;
            for (GameObject* o : all)
                for (const auto& c : o->components())
                    pool.emplace_back(c->typeInfo().name, "@" + c->typeInfo().name);
            break;
    }
    // An empty scene is told apart first, since it also leaves the pool empty.
    if (all.empty()) return message + " (the scene has no objects)";
    if (pool.empty()) return message + " (no object in the scene carries a registered component)";
    return message + "; nearest: " + joined(nearest(selector.name, pool));
}

// Applies the rule for ambiguity: one match is taken as it is, several need #K.
GameObject& ObjectQuery::resolve(const ObjectSelector& selector) const {
    const auto found = matches(selector);
    if (found.empty()) throw Failure(nothingMatches(selector));
    if (selector.match) {
        // K counts from 1 and must be at least 1: with 3 matches, #3 reads found[2] and #4 fails
        // here.
        if (static_cast<size_t>(*selector.match) > found.size())
            throw Failure(selector.text + ": only " + std::to_string(found.size()) +
                          " match: " + listCandidates(found, true));
        return *found[*selector.match - 1];
    }
    if (found.size() > 1)
        throw Failure(selector.text + " matches " + std::to_string(found.size()) +
                      " objects; add #K: " + listCandidates(found, true));
    return *found.front();
}

// Returns the first component of that type when the object carries several; otherwise the message
// lists what it does carry.
Component& ObjectQuery::component(GameObject& object, std::string_view typeName) {
    for (const auto& c : object.components())
        if (c->typeInfo().name == typeName) return *c;
    std::vector<std::string> names;
    for (const auto& c : object.components()) names.push_back(c->typeInfo().name);
    throw Failure(object.path() + " has no " + std::string(typeName) + " component" +
                  (names.empty() ? std::string(" (it carries none)") : "; it carries " + joined(names)));
}

}  // namespace cardgame::sim
