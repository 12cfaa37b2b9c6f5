#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "puzzle/LevelTemplate.h"

namespace cardgame {

// Pieces of one stack, bottom to top, kept inline so positions copy without allocating.
class PieceList {
public:
    static constexpr int kMax = 16;
    PieceList() = default;
    PieceList(std::initializer_list<int> pieces) {
        for (int p : pieces) push_back(p);
    }
    explicit PieceList(const std::vector<int>& pieces) {
        for (int p : pieces) push_back(p);
    }

    void push_back(int piece) {
        if (size_ >= kMax) throw std::length_error("a stack holds at most 16 pieces");
        items_[size_++] = static_cast<int8_t>(piece);
    }
    void pop_back() { --size_; }
    int back() const { return items_[size_ - 1]; }
    int front() const { return items_[0]; }
    int operator[](int i) const { return items_[i]; }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const int8_t* begin() const { return items_.data(); }
    const int8_t* end() const { return items_.data() + size_; }
    std::vector<int> toVector() const { return {begin(), end()}; }
    friend bool operator==(const PieceList& a, const PieceList& b) {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    std::array<int8_t, kMax> items_{};
    int8_t size_ = 0;
};

// The puzzle's rules on a plain position, for the level tools: the same moves the stacks allow when
// a player taps them, without the flights.
struct SortStack {
    int capacity = 4;
    PieceList pieces;  // bottom to top
    bool complete = false;

    bool empty() const { return pieces.empty(); }
    bool full() const { return static_cast<int>(pieces.size()) >= capacity; }
    int top() const { return pieces.back(); }
    // The top piece and the unbroken run of its kind directly beneath it.
    int topRun() const;
    // A stack is complete when it holds `nutsCount` pieces of its bottom piece's kind, wherever they lie.
    bool holdsFullSet(int nutsCount) const;
};

// Two taps: lift the top of `from`, drop on `to`. `from == to` lifts a piece and puts it back, which
// checks that stack for completion (the way to complete a stack nothing lands on).
struct SortMove {
    int from = 0;
    int to = 0;
    friend bool operator==(const SortMove&, const SortMove&) = default;
};

struct SortPosition {
    std::vector<SortStack> stacks;
    int nutsCount = 4;
    int clearStack = 1;
    int completed = 0;

    static SortPosition from(const LevelTemplate& level);

    bool won() const { return completed >= clearStack; }
    // Whether the move changes anything: a refused drop or a pointless put-back does not.
    bool allows(SortMove move) const;
    // Applies an allowed move; returns how many pieces changed stacks.
    int apply(SortMove move);
    std::vector<SortMove> moves() const;

    // The same position whatever order its stacks are in.
    std::string canonicalKey() const;
};

}  // namespace cardgame
