// A hint's plan: the fast solver's weights run side by side, each on a
// thread of its own, and the first plan found wins; its moves are checked by
// a replay through the game's rules and turned into board cells.
#include "solver/HintSearch.h"

#include "game/Levels.h"
#include "solver/Problem.h"
#include "solver/Region.h"
#include "solver/Replay.h"
#include "solver/Solver.h"

#include <array>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace talvo::solver {

namespace {

// The weights of the solver's own fast mode. On one thread it interleaves
// them; a player waiting for a hint gets the first to finish.
constexpr std::array HintWeights{2, 3, 8};
// The memory of all of a hint's searches together, split evenly between
// them: a hint must not take the desktop's.
constexpr std::size_t HintMemoryBytes = std::size_t{1} << 30;

std::vector<Jump> BoardMoves(const std::vector<Move> &moves)
{
    std::vector<Jump> jumps;
    jumps.reserve(moves.size());
    for (const Move &move : moves)
        jumps.push_back({static_cast<std::int16_t>(BoardRowOf(move.From)),
                         static_cast<std::int16_t>(BoardColOf(move.From)),
                         static_cast<std::int16_t>(BoardRowOf(move.To)),
                         static_cast<std::int16_t>(BoardColOf(move.To))});
    return jumps;
}

} // namespace

HintSearchResult FindHintPlan(int level, const Board &board, std::atomic<bool> *cancel,
                              double timeLimitSeconds)
{
    HintSearchResult hint;
    if (std::optional<PlayerText> refusal = ProblemError({level, board})) {
        hint.Refusal = std::move(*refusal);
        return hint;
    }
    const SolvedRule rule = SolvedRuleOf(level);
    const PackedState start = PackBoard(board);
    std::atomic<bool> ownStop{false};
    std::atomic<bool> &stop = cancel ? *cancel : ownStop;

    std::mutex found;
    SolveResult plan;
    // A search that throws (out of memory, say) has found nothing; no
    // exception may leave a thread.
    const auto search = [&](int weight) noexcept {
        try {
            SolveOptions options;
            options.Weight = weight;
            options.TimeLimitSeconds = timeLimitSeconds;
            options.MemoryLimitBytes = HintMemoryBytes / HintWeights.size();
            options.Cancel = &stop;
            Solver solver(rule.RunLength, rule.ColourCount);
            SolveResult result = solver.Solve(start, options);
            const std::lock_guard lock(found);
            if (result.Status == SolveStatus::Solved && plan.Status != SolveStatus::Solved) {
                plan = std::move(result);
                stop = true; // the other searches need not go on
            }
        } catch (...) {
        }
    };
    std::vector<std::thread> others;
    // Reserved before any thread starts, so that adding one never throws
    // with threads left to join.
    others.reserve(HintWeights.size() - 1);
    for (std::size_t i = 1; i < HintWeights.size(); ++i) {
        try {
            others.emplace_back(search, HintWeights[i]);
        } catch (...) {
            break; // fewer threads: the search on this one still answers
        }
    }
    search(HintWeights[0]);
    for (std::thread &other : others)
        other.join();

    if (plan.Status != SolveStatus::Solved) {
        // Stopped with no plan: by the caller, since no search set the flag.
        if (stop.load())
            hint.Result = HintSearchResult::Outcome::Cancelled;
        return hint;
    }
    if (ReplayError(level, board, plan.Moves))
        return hint;
    hint.Result = HintSearchResult::Outcome::Found;
    hint.Moves = BoardMoves(plan.Moves);
    return hint;
}

} // namespace talvo::solver
