/*
 * Writes the numbered level files of two puzzle series, or checks the files on disk by solving
 * them. run() settles the content folder and picks generate() or verify(), which share kSeries and
 * levelPath() and so visit the same places. verify() takes each level through numbering, loading,
 * checkShape() and the solver; the first problem ends the work on that level but not on the rest.
 * The number of failures decides the exit code.
 */
#include "LevelsCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "platform/core/Assets.h"
#include "platform/core/ContentError.h"
#include "puzzle/LevelGenerator.h"

namespace cardgame {

namespace {

constexpr PuzzleSeries kSeries[] = {PuzzleSeries::Nuts, PuzzleSeries::Cube};

std::filesystem::path levelPath(const std::filesystem::path& assets, PuzzleSeries series, int number) {
    return levelFileFor(assets, std::string(seriesFolder(series)) + "/Level " + std::to_string(number));
}

// The numbers of the "Level N.json" files in a series folder.
std::vector<int> levelNumbers(const std::filesystem::path& folder) {
    std::vector<int> numbers;
    // A missing folder gives an empty list rather than an exception, and verify() counts that as
    // one failure for the series.
    if (!std::filesystem::is_directory(folder)) return numbers;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("Level ") || !name.ends_with(".json")) continue;
        try {
            // "Level " takes 6 characters and ".json" takes 5, so "Level 12.json", 13 long, gives
            // substr(6, 2), which is "12". A name with no number, "Level .json", leaves an empty
            // text, on which stoi throws.
            numbers.push_back(std::stoi(name.substr(6, name.size() - 11)));
        } catch (const std::exception&) {
            throw ContentError(entry.path().string(), "file name", "is not \"Level N.json\"");
        }
    }
    // Directory order is unspecified, and verify() compares each number with its position. Sorting
    // the ints also puts 2 before 10, which sorting the names would not.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Problems that would make the tools' view of the level differ from the game's.
std::string checkShape(const LevelTemplate& level) {
    // Pieces are counted per kind across all stacks together, because each kind must occur exactly
    // nutsCount times in the level: with nutsCount 4, a kind with 3 or 5 pieces is reported.
    std::map<int, int> kinds;
    for (const auto& s : level.stacks)
        for (int piece : s.pieces) ++kinds[piece];
    for (const auto& [kind, count] : kinds)
        if (count != level.nutsCount)
            return "kind " + std::to_string(kind) + " has " + std::to_string(count) + " pieces, not " +
                   std::to_string(level.nutsCount);
    // By this point each kind is known to have exactly nutsCount pieces, so the number of kinds is
    // the upper limit for clearStack.
    if (level.clearStack > static_cast<int>(kinds.size())) return "clearStack is more than the number of kinds";
    for (size_t i = 0; i < level.stacks.size(); ++i)
        if (SortStack{level.stacks[i].capacity, PieceList(level.stacks[i].pieces), false}.holdsFullSet(level.nutsCount))
            return "stacks[" + std::to_string(i) + "] starts complete";
    // An empty text means no problem was found; verify() goes on to the solver only then.
    return {};
}

}  // namespace

LevelsCommand::LevelsCommand(CLI::App& app) {
    command_ = app.add_subcommand("levels", "make and check the sort puzzle's shipped levels");
    command_->add_option("--assets", assets_, "content folder (default: the game's assets)");
    generate_ = command_->add_subcommand("generate", "write every shipped level from its number");
    verify_ = command_->add_subcommand("verify", "solve every shipped level and check its stored move count");
    // One nested subcommand is compulsory, which lets run() take "not generate" to mean verify.
    command_->require_subcommand(1);
}

int LevelsCommand::run() {
    if (assets_.empty()) assets_ = assetsDirectory().string();
    return generate_->parsed() ? generate() : verify();
}

int LevelsCommand::generate() {
    for (PuzzleSeries series : kSeries) {
        const int count = shippedLevelCount(series);
        for (int number = 1; number <= count; ++number) {
            GeneratedLevel made = generateLevel(series, number);
            saveLevelTemplate(made.level, levelPath(assets_, series, number));
        }
        std::printf("%s: wrote %d levels\n", seriesFolder(series), count);
    }
    return 0;
}

int LevelsCommand::verify() {
    int failures = 0;
    for (PuzzleSeries series : kSeries) {
        const auto folder = std::filesystem::path(assets_) / seriesFolder(series);
        // This call is outside the try below, so a file name that levelNumbers() rejects ends the
        // whole command instead of counting as one failed level.
        const std::vector<int> numbers = levelNumbers(folder);
        if (numbers.empty()) {
            std::printf("%s: no levels\n", folder.c_str());
            ++failures;
            continue;
        }
        std::vector<double> millis;
        std::vector<size_t> states;
        for (size_t i = 0; i < numbers.size(); ++i) {
            const auto file = levelPath(assets_, series, numbers[i]);
            std::string problem;
            // The numbers are sorted, so position i must hold i + 1. Files 1, 2 and 4 put 4 where
            // 3 is due, and level 4 fails without being loaded.
            if (numbers[i] != static_cast<int>(i) + 1) problem = "levels are not numbered 1 to N without gaps";
            LevelTemplate level;
            if (problem.empty()) {
                // A content error becomes this level's problem text, so the remaining levels are
                // still checked.
                try {
                    level = loadLevelTemplate(file);
                    problem = checkShape(level);
                } catch (const ContentError& e) {
                    problem = e.what();
                }
            }
            if (problem.empty()) {
                // The timed span covers building the position and solving it, not reading the
                // file.
                const auto begin = std::chrono::steady_clock::now();
                const SolverResult result = solveLevel(SortPosition::from(level));
                millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
                states.push_back(result.states);
                // A solved level must also carry a stored move count equal to the length of the
                // solver's answer: a stored 12 against 14 moves fails, and so does a missing
                // count.
                if (!result.solved)
                    problem = result.gaveUp ? "the solver gave up" : "cannot be solved";
                else if (!level.solverMoves || *level.solverMoves != static_cast<int>(result.moves.size()))
                    problem = "stored move count " + (level.solverMoves ? std::to_string(*level.solverMoves) : "(none)") +
                              " but the solver needs " + std::to_string(result.moves.size());
            }
            if (!problem.empty()) {
                std::printf("FAIL %s: %s\n", file.c_str(), problem.c_str());
                ++failures;
            }
        }
        std::vector<double> sorted = millis;
        std::sort(sorted.begin(), sorted.end());
        std::vector<size_t> sortedStates = states;
        std::sort(sortedStates.begin(), sortedStates.end());
        // Levels that failed before the solver add no sample, so the lists can be empty, and then
        // back() and the median index would be invalid. For an even count the median is the upper
        // middle one: 4 samples give index 2.
        if (!sorted.empty())
            std::printf("%s: %zu levels solved; solver median %.2f ms (%zu states), worst %.2f ms (%zu states)\n",
                        seriesFolder(series), sorted.size(), sorted[sorted.size() / 2],
                        sortedStates[sortedStates.size() / 2], sorted.back(), sortedStates.back());
    }
    std::printf("%s\n", failures == 0 ? "every shipped level is solvable" : "some levels failed");
    return failures == 0 ? 0 : 1;
}

}  // namespace cardgame
