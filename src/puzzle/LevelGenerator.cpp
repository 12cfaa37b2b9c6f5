/*
 * Builds the puzzle level for a series and number, together with a solution. The first two numbers
 * are fixed teaching levels; later ones are shuffled from a shape that grows with the number, and
 * candidates are drawn until the solver confirms one that is neither finished in part nor too
 * short.
 */
#include "puzzle/LevelGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Random.h"

namespace cardgame {

namespace {

constexpr int kPieces = 4;  // pieces of each kind, and the stack size of a full set
constexpr int kBackgrounds = 4;

struct Shape {
    int kinds;
    int stacks;
    int capacity;
    bool packed;  // kinds fill whole stacks; otherwise pieces are spread over every stack
};

Shape shapeFor(PuzzleSeries series, int number) {
    // The cube series climbs a little faster and stops one kind lower.
    const int step = series == PuzzleSeries::Cube ? 6 : 8;
    const int maxKinds = series == PuzzleSeries::Cube ? 6 : 7;
    // Integer division makes the kinds rise in steps. Number 21 gives 3 + 18 / 8 = 5 kinds in the
    // nut series and 3 + 18 / 6 = 6 in the cube series, with two more stacks than kinds.
    const int kinds = std::min(3 + (number - 3) / step, maxKinds);
    Shape shape{kinds, kinds + 2, kPieces, true};
    if (number < 11) {
        shape.capacity = kPieces + 1;  // roomy first levels
        shape.packed = false;
    } else if (number < 21) {
        shape.packed = false;
    }
    return shape;
}

LevelTemplate teachingLevel(int number) {
    LevelTemplate level;
    level.nutsCount = kPieces;
    if (number == 1) {
        // One move: the lone piece joins its set.
        level.stacks = {{kPieces, {0, 0, 0}}, {kPieces, {0}}};
        level.clearStack = 1;
    } else {
        // Three moves: park a piece in the empty stack, then both sets close.
        level.stacks = {{kPieces, {0, 0, 0, 1}}, {kPieces, {1, 1, 1, 0}}, {kPieces, {}}};
        level.clearStack = 2;
    }
    return level;
}

LevelTemplate randomLevel(const Shape& shape, Random& random) {
    std::vector<int> pieces;
    for (int kind = 0; kind < shape.kinds; ++kind)
        for (int i = 0; i < kPieces; ++i) pieces.push_back(kind);
    // Fisher-Yates shuffle; the upper bound of range is exclusive, so i + 1 lets a piece stay
    // where it is.
    for (int i = static_cast<int>(pieces.size()) - 1; i > 0; --i) std::swap(pieces[i], pieces[random.range(0, i + 1)]);

    LevelTemplate level;
    level.nutsCount = kPieces;
    level.clearStack = shape.kinds;
    level.stacks.assign(shape.stacks, LevelStack{shape.capacity, {}});
    if (shape.packed) {
        // Four pieces go to each stack in turn, which leaves the last two stacks empty.
        for (size_t i = 0; i < pieces.size(); ++i) level.stacks[i / kPieces].pieces.push_back(pieces[i]);
    } else {
        // Draws again whenever the chosen stack is full. This ends because there is always spare
        // room: even at capacity 4, the two extra stacks leave 8 places free.
        for (int piece : pieces) {
            int at;
            do at = random.range(0, shape.stacks);
            while (static_cast<int>(level.stacks[at].pieces.size()) >= shape.capacity);
            level.stacks[at].pieces.push_back(piece);
        }
    }
    return level;
}

// A set that is already together would count as done before the first move, so such a candidate is
// turned away.
bool startsComplete(const LevelTemplate& level) {
    for (const auto& s : level.stacks) {
        SortStack stack{s.capacity, PieceList(s.pieces), false};
        if (stack.holdsFullSet(level.nutsCount)) return true;
    }
    return false;
}

}  // namespace

const char* seriesFolder(PuzzleSeries series) { return series == PuzzleSeries::Cube ? "Levels_Cube" : "Levels"; }

int shippedLevelCount(PuzzleSeries series) { return series == PuzzleSeries::Cube ? 40 : 60; }

GeneratedLevel generateLevel(PuzzleSeries series, int number) {
    if (number < 1) throw std::invalid_argument("level numbers start at 1");
    GeneratedLevel made;
    if (number <= 2) {
        made.level = teachingLevel(number);
        made.solution = solveLevel(SortPosition::from(made.level));
    } else {
        const Shape shape = shapeFor(series, number);
        // The seed depends only on series and number, so a level comes out the same on every call.
        // Any change to the order or number of random draws changes the levels from 3 on.
        const uint64_t seed = (series == PuzzleSeries::Cube ? 0xC0BEULL : 0x0A75ULL) * 1000003ULL + number;
        Random random(seed);
        // A fair level asks for some work: at least one move more than there are kinds.
        const size_t minMoves = static_cast<size_t>(shape.kinds) + 1;
        bool found = false;
        // The generator is not reseeded between attempts, so each one gets a new shuffle. After
        // 200 failures the function throws and returns no unsolved level.
        for (int attempt = 0; attempt < 200 && !found; ++attempt) {
            LevelTemplate candidate = randomLevel(shape, random);
            if (startsComplete(candidate)) continue;
            SolverResult solution = solveLevel(SortPosition::from(candidate), 400'000);
            if (!solution.solved || solution.moves.size() < minMoves) continue;
            made.level = std::move(candidate);
            made.solution = std::move(solution);
            found = true;
        }
        if (!found) throw std::runtime_error("no solvable level found for number " + std::to_string(number));
    }
    made.level.animUpTime = series == PuzzleSeries::Cube ? 0.25f : 0.2f;
    made.level.animSwitchTime = 0.15f;
    // Cycles through 0 to 3: number 4 gets 3 and number 5 gets 0 again.
    made.level.background = (number - 1) % kBackgrounds;
    made.level.solverMoves = static_cast<int>(made.solution.moves.size());
    return made;
}

}  // namespace cardgame
