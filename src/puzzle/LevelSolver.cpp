/*
 * Keeps every new position in one growing list that is both the search queue and the record of how
 * each was reached. Positions are taken in order of distance, so the first win found needs the
 * fewest moves.
 */
#include "puzzle/LevelSolver.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace cardgame {

SolverResult solveLevel(const SortPosition& start, size_t maxStates) {
    struct Node {
        SortPosition position;
        size_t parent;
        SortMove move;
    };
    SolverResult result;
    if (start.won()) {
        result.solved = true;
        return result;
    }
    std::vector<Node> nodes;
    std::unordered_set<std::string> seen;
    nodes.push_back({start, 0, {}});
    seen.insert(start.canonicalKey());

    for (size_t next = 0; next < nodes.size(); ++next) {
        const std::vector<SortMove> moves = nodes[next].position.moves();
        for (const SortMove& move : moves) {
            // Nodes are reached by index and the position is copied, because push_back can move
            // the whole list.
            SortPosition after = nodes[next].position;
            after.apply(move);
            if (!seen.insert(after.canonicalKey()).second) continue;
            nodes.push_back({std::move(after), next, move});
            if (nodes.back().position.won()) {
                // Entry 0 is the start, so the walk up the parents ends there with the moves last
                // to first.
                for (size_t at = nodes.size() - 1; at != 0; at = nodes[at].parent) result.moves.push_back(nodes[at].move);
                std::reverse(result.moves.begin(), result.moves.end());
                result.solved = true;
                result.states = seen.size();
                return result;
            }
            if (seen.size() >= maxStates) {
                result.gaveUp = true;
                result.states = seen.size();
                return result;
            }
        }
    }
    result.states = seen.size();
    return result;
}

}  // namespace cardgame
