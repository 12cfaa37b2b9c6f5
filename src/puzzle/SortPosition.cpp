/*
 * Plays the sort puzzle's rules on plain data. from builds a position out of a level template,
 * moves lists what allows accepts, and apply carries one move out and keeps the completed count.
 * apply does not check legality itself, so it must be given moves that allows accepts.
 * canonicalKey turns a position into a string for comparing positions regardless of stack order.
 */
#include "puzzle/SortPosition.h"

#include <algorithm>
#include <cstdint>

namespace cardgame {

int SortStack::topRun() const {
    if (pieces.empty()) return 0;
    int run = 1;
    // For pieces 1 2 2 2 the walk matches indexes 2 and 1 and stops at 0, giving 3.
    for (int i = static_cast<int>(pieces.size()) - 2; i >= 0 && pieces[i] == pieces.back(); --i) ++run;
    return run;
}

bool SortStack::holdsFullSet(int nutsCount) const {
    if (pieces.empty()) return false;
    return std::count(pieces.begin(), pieces.end(), pieces.front()) == nutsCount;
}

SortPosition SortPosition::from(const LevelTemplate& level) {
    SortPosition p;
    p.nutsCount = level.nutsCount;
    p.clearStack = level.clearStack;
    // Stacks start as not complete even when the template fills one; a put-back move then
    // completes it.
    for (const auto& s : level.stacks) p.stacks.push_back({s.capacity, PieceList(s.pieces), false});
    return p;
}

bool SortPosition::allows(SortMove m) const {
    const SortStack& from = stacks[m.from];
    if (from.complete || from.empty()) return false;
    if (m.from == m.to) return from.holdsFullSet(nutsCount);
    const SortStack& to = stacks[m.to];
    if (to.complete || to.full()) return false;
    // The empty test comes first because top() needs at least one piece.
    return to.empty() || to.top() == from.top();
}

int SortPosition::apply(SortMove m) {
    SortStack& from = stacks[m.from];
    SortStack& to = stacks[m.to];
    int moved = 0;
    if (m.from != m.to) {
        // The lifted piece always goes; its followers only as far as the room left after it.
        const int room = to.capacity - static_cast<int>(to.pieces.size()) - 1;
        // With capacity 4, two pieces on the target and a run of 3, room is 1, so 1 + min(2, 1) =
        // 2 pieces move.
        moved = 1 + std::min(from.topRun() - 1, room);
        for (int i = 0; i < moved; ++i) {
            to.pieces.push_back(from.pieces.back());
            from.pieces.pop_back();
        }
    }
    // This also runs for a put-back, where moved stays 0. The flag makes each stack count once.
    if (!to.complete && to.holdsFullSet(nutsCount)) {
        to.complete = true;
        ++completed;
    }
    return moved;
}

std::vector<SortMove> SortPosition::moves() const {
    std::vector<SortMove> out;
    const int n = static_cast<int>(stacks.size());
    for (int from = 0; from < n; ++from)
        for (int to = 0; to < n; ++to)
            if (allows({from, to})) out.push_back({from, to});
    return out;
}

std::string SortPosition::canonicalKey() const {
    // Each stack packs into one word (4 bits a piece, then capacity and the complete flag); sorting
    // the words merges positions that differ only in stack order.
    std::vector<uint64_t> words;
    words.reserve(stacks.size());
    bool packable = true;
    for (const auto& s : stacks) {
        // Twelve pieces take 48 bits, which leaves room in the word for the capacity and the flag.
        if (s.capacity > 12 || s.capacity < 0) {
            packable = false;
            break;
        }
        uint64_t word = (static_cast<uint64_t>(s.capacity) << 1) | (s.complete ? 1 : 0);
        for (int piece : s.pieces) {
            if (piece > 14) packable = false;
            // Adding 1 keeps kind 0 distinct from no piece, and makes 14 the highest kind that
            // fits in 4 bits.
            word = (word << 4) | static_cast<uint64_t>(piece + 1);
        }
        words.push_back(word);
    }
    if (!packable) {
        std::vector<std::string> parts;
        for (const auto& s : stacks) {
            std::string part{static_cast<char>(s.capacity), static_cast<char>(s.complete ? 1 : 0)};
            // The shift by 2 keeps kinds from 0 up clear of the zero byte that ends each stack.
            for (int piece : s.pieces) part += static_cast<char>(piece + 2);
            part += '\0';
            parts.push_back(std::move(part));
        }
        std::sort(parts.begin(), parts.end());
        std::string key = "*";
        for (auto& p : parts) key += p;
        return key;
    }
    std::sort(words.begin(), words.end());
    // The key is raw memory with possible zero bytes, and its byte order is the machine's, so it
    // suits comparison and not display or storage across platforms.
    return std::string(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(uint64_t));
}

}  // namespace cardgame
