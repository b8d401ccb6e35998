// The par's search: the fast mode's solution bounds the length from above at
// once, and the optimal search then works up from below, so that a player
// who asks early sees a range that narrows.
#include "prover/ShortestSearch.h"

#include "game/Levels.h"
#include "prover/Prove.h"
#include "solver/Problem.h"
#include "solver/Replay.h"
#include "solver/Solver.h"

#include <algorithm>
#include <chrono>

namespace talvo::solver {

std::optional<int> ShortestBounds::Upper() const
{
    const int upper = m_upper.load(std::memory_order_relaxed);
    return upper > 0 ? std::optional<int>(upper) : std::nullopt;
}

void ShortestBounds::Offer(int moves)
{
    int known = m_upper.load(std::memory_order_relaxed);
    while ((known == 0 || moves < known) &&
           !m_upper.compare_exchange_weak(known, moves, std::memory_order_relaxed))
        ;
}

bool ShortestBounds::Met() const
{
    const std::optional<int> upper = Upper();
    return upper && Lower() >= *upper;
}

ShortestOutcome FindShortest(int level, const Board &board, ShortestBounds &bounds,
                             const std::atomic<bool> *cancel, const ShortestLimits &limits)
{
    if (ProblemError({level, board}))
        return ShortestOutcome::NotTaken;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    const SolvedRule rule = SolvedRuleOf(level);
    const PackedState start = PackBoard(board);
    Solver solver(rule.RunLength, rule.ColourCount);

    SolveOptions options;
    options.MemoryLimitBytes = limits.Bytes;
    options.Cancel = cancel;
    options.TimeLimitSeconds = std::min(limits.FastSeconds, limits.Seconds);
    const SolveResult fast = solver.Solve(start, options);
    // A solution the game's rules would not take bounds nothing.
    if (fast.Status == SolveStatus::Solved && !ReplayError(level, board, fast.Moves))
        bounds.Offer(static_cast<int>(fast.Moves.size()));
    if (fast.Status == SolveStatus::Cancelled)
        return ShortestOutcome::Stopped;

    ProveOptions proving;
    proving.MemoryLimitBytes = limits.Bytes;
    proving.Cancel = cancel;
    proving.LowerBound = &bounds.LowerCell();
    proving.TimeLimitSeconds =
        std::max(limits.Seconds - std::chrono::duration<double>(Clock::now() - began).count(), 1e-9);
    const SolveResult proof = Prove(rule.RunLength, rule.ColourCount, start, proving);
    if (proof.Status != SolveStatus::Solved || ReplayError(level, board, proof.Moves))
        return ShortestOutcome::Stopped;
    bounds.Offer(static_cast<int>(proof.Moves.size()));
    return ShortestOutcome::Proven;
}

} // namespace talvo::solver
