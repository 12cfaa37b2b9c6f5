#include "store/StoreSnapshot.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/ContentReader.h"

namespace cardgame {

namespace {

using Json = nlohmann::ordered_json;

constexpr float kFar = 1000;    // metres from the origin a thing may lie
constexpr int kMost = 1000000;  // counts, prices, card numbers
constexpr const char* kLies[] = {"delivery", "thrown", "room"};

Json vec3(const Vec3& v) {
    return Json::array({v.x, v.y, v.z});
}
Json quat(const Quat& q) {
    return Json::array({q.w, q.x, q.y, q.z});
}

Quat readQuat(const ContentNode& node) {
    const ContentNode list = node;
    if (!list.isList() || list.size() != 4) node.fail("must be four numbers w, x, y, z");
    const Quat q(list[0].asFloat(-1.01f, 1.01f), list[1].asFloat(-1.01f, 1.01f),
                 list[2].asFloat(-1.01f, 1.01f), list[3].asFloat(-1.01f, 1.01f));
    const float length = glm::length(q);
    if (length < 0.5f) node.fail("is not a rotation");
    return std::abs(length - 1) < 1e-3f ? q : q / length;
}

StoreSnapshot::Shelf readShelf(const ContentNode& node) {
    node.allow({"name", "kind", "at", "turn", "slots"});
    StoreSnapshot::Shelf s;
    s.name = node.text("name");
    s.kind = node.text("kind");
    s.at = node.vec3("at", -kFar, kFar);
    s.turn = readQuat(node["turn"]);
    for (const ContentNode& slot : node.list("slots", 0, 64)) {
        slot.allow({"product", "count"});
        s.slots.push_back({slot.integer("product", 0, kMost), slot.integer("count", 0, kMost)});
    }
    return s;
}

StoreSnapshot::Box readBox(const ContentNode& node) {
    node.allow({"name", "product", "count", "lies", "at", "turn", "open", "rewarded", "seconds"});
    StoreSnapshot::Box b;
    b.name = node.text("name");
    b.product = node.integer("product", 0, kMost);
    b.count = node.integer("count", 0, kMost);
    const std::string lies = node.text("lies");
    int which = 0;
    while (which < 3 && lies != kLies[which]) ++which;
    if (which == 3) node["lies"].fail("must be \"delivery\", \"thrown\" or \"room\"");
    b.lies = static_cast<StoreSnapshot::Lies>(which);
    b.at = node.vec3("at", -kFar, kFar);
    b.turn = readQuat(node["turn"]);
    b.open = node.flag("open");
    b.rewarded = node.flag("rewarded");
    b.seconds = node.real("seconds", 0, 3600);
    return b;
}

}  // namespace

std::string StoreSnapshot::toText() const {
    Json out = Json::object();
    out["version"] = kVersion;
    Json& shelfList = out["shelves"] = Json::array();
    for (const Shelf& s : shelves) {
        Json slotList = Json::array();
        for (const Slot& slot : s.slots)
            slotList.push_back({{"product", slot.product}, {"count", slot.count}});
        shelfList.push_back({{"name", s.name},
                             {"kind", s.kind},
                             {"at", vec3(s.at)},
                             {"turn", quat(s.turn)},
                             {"slots", slotList}});
    }
    Json& boxList = out["boxes"] = Json::array();
    for (const Box& b : boxes)
        boxList.push_back({{"name", b.name},
                           {"product", b.product},
                           {"count", b.count},
                           {"lies", kLies[static_cast<int>(b.lies)]},
                           {"at", vec3(b.at)},
                           {"turn", quat(b.turn)},
                           {"open", b.open},
                           {"rewarded", b.rewarded},
                           {"seconds", b.seconds}});
    Json& priceList = out["prices"] = Json::array();
    for (const Price& p : prices) priceList.push_back({{"product", p.product}, {"price", p.price}});
    out["name"] = name;
    out["cards"] = cards;
    return out.dump();
}

std::optional<StoreSnapshot> StoreSnapshot::fromText(const std::string& text, std::string& problem) {
    try {
        const ContentNode root = ContentReader::parse(text, "store snapshot");
        root.allow({"version", "shelves", "boxes", "prices", "name", "cards"});
        root.integer("version", kVersion, kVersion);
        StoreSnapshot s;
        for (const ContentNode& node : root.list("shelves", 0, 1000)) s.shelves.push_back(readShelf(node));
        for (const ContentNode& node : root.list("boxes", 0, 1000)) s.boxes.push_back(readBox(node));
        for (const ContentNode& node : root.list("prices", 0, 1000)) {
            node.allow({"product", "price"});
            s.prices.push_back({node.integer("product", 0, kMost), node.integer("price", -kMost, kMost)});
        }
        s.name = root.text("name");
        for (const ContentNode& node : root.list("cards", 0, 100000))
            s.cards.push_back(node.asNonEmptyText());
        return s;
    } catch (const ContentError& e) {
        problem = e.what();
        return std::nullopt;
    }
}

}  // namespace cardgame
