#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace cardgame {

// The store as it stands, in what is kept of it between visits and launches: every shelf with its
// place, its turn and its slots' contents, every box lying about, every product's selling price, the
// name on the board and the pictures in the collection book. Customers, the queue and a sale in
// progress are not part of it: a store reopened starts its day empty of customers.
struct StoreSnapshot {
    // The shape of the text below; a newer program's file is left alone.
    static constexpr int kVersion = 1;

    struct Slot {
        int product = 0;  // 0: empty
        int count = 0;
        bool operator==(const Slot&) const = default;
    };
    struct Shelf {
        std::string name;  // "Small_Shelf 3" for a shelf of the room, the kind's name for a bought one
        std::string kind;  // "Small_Shelf" or "Large_Shelf"
        Vec3 at{0};
        Quat turn = math::identity();
        std::vector<Slot> slots;  // from the bottom board up
        bool operator==(const Shelf&) const = default;
    };
    // Where a box lies: at the delivery point, among the thrown ones, or on its own in the room.
    enum class Lies { DeliveryPoint, Thrown, Room };
    struct Box {
        std::string name;
        int product = 0;
        int count = 0;
        Lies lies = Lies::Room;
        Vec3 at{0};
        Quat turn = math::identity();
        bool open = false;
        bool rewarded = false;
        float seconds = 0;  // left on a rewarded box's countdown
        bool operator==(const Box&) const = default;
    };
    struct Price {
        int product = 0;
        int price = 0;
        bool operator==(const Price&) const = default;
    };

    std::vector<Shelf> shelves;
    std::vector<Box> boxes;
    std::vector<Price> prices;
    std::string name;                // empty: the board shows its own text
    std::vector<std::string> cards;  // the collection book's pictures, in the order first drawn

    std::string toText() const;
    // Nullopt, with `problem` naming the place, for text that is not a snapshot of this shape.
    static std::optional<StoreSnapshot> fromText(const std::string& text, std::string& problem);

    bool operator==(const StoreSnapshot&) const = default;
};

}  // namespace cardgame
