/*
 * Sorts and cleans each step's touches, then walks them side by side with the previous step's
 * sorted list to find what began, stayed or ended.
 */
#include "platform/physics/ContactPairs.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace cardgame {

namespace {

// The trigger flag is part of the identity: a pair that changes it ends as one kind and begins as
// the other.
auto order(const Touch& t) {
    return std::tuple(t.a, t.b, t.trigger);
}

ContactEvent event(ContactEvent::Kind kind, const Touch& t) {
    return {kind, t.a, t.b, t.point, t.normal};
}

}  // namespace

void ContactPairs::update(std::vector<Touch> touching, std::vector<ContactEvent>& out) {
    for (Touch& t : touching)
        if (t.a > t.b) {
            // One order for each pair makes steps comparable; the normal flips too, so it still
            // points from b toward a.
            std::swap(t.a, t.b);
            t.normal = -t.normal;
        }
    std::sort(touching.begin(), touching.end(),
              [](const Touch& x, const Touch& y) { return order(x) < order(y); });
    // Two shapes can report the same pair more than once; keep the first.
    touching.erase(std::unique(touching.begin(), touching.end(),
                               [](const Touch& x, const Touch& y) { return order(x) == order(y); }),
                   touching.end());

    using Kind = ContactEvent::Kind;
    std::vector<ContactEvent> exits;
    size_t i = 0;
    size_t j = 0;
    // With triggers 1-2 and 1-3 before, and 1-3 and 2-3 now, this gives stay 1-3, enter 2-3, and
    // last exit 1-2.
    while (i < touching.size() || j < previous_.size()) {
        if (j == previous_.size() || (i < touching.size() && order(touching[i]) < order(previous_[j]))) {
            out.push_back(
                event(touching[i].trigger ? Kind::TriggerEnter : Kind::CollisionEnter, touching[i]));
            ++i;
        } else if (i == touching.size() || order(previous_[j]) < order(touching[i])) {
            // A solid pair ends without an event.
            if (previous_[j].trigger) exits.push_back(event(Kind::TriggerExit, previous_[j]));
            ++j;
        } else {
            if (touching[i].trigger) out.push_back(event(Kind::TriggerStay, touching[i]));
            ++i;
            ++j;
        }
    }
    out.insert(out.end(), exits.begin(), exits.end());
    previous_ = std::move(touching);
}

void ContactPairs::forget(uint64_t id) {
    // Erasing keeps the remaining pairs sorted, as the next update needs.
    std::erase_if(previous_, [id](const Touch& t) { return t.a == id || t.b == id; });
}

}  // namespace cardgame
