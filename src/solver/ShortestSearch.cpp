// The par's search: the fast mode's solution bounds the length from above at
// once, and the optimal search then works up from below, so that a player
// who asks early sees a range that narrows.
#include "solver/ShortestSearch.h"

#include "game/Levels.h"
#include "solver/Problem.h"
#include "solver/Replay.h"
#include "solver/Solver.h"

#include <algorithm>
#include <chrono>

namespace talvo::solver {

namespace {

void Tell(const std::function<void(int)> &hook, std::size_t moves)
{
    if (hook)
        hook(static_cast<int>(moves));
}

} // namespace

ShortestOutcome FindShortest(int level, const Board &board, const ShortestHooks &hooks,
                             const ShortestLimits &limits)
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
    options.Cancel = hooks.Cancel;
    options.TimeLimitSeconds = std::min(limits.FastSeconds, limits.Seconds);
    const SolveResult fast = solver.Solve(start, options);
    // A solution the game's rules would not take bounds nothing.
    if (fast.Status == SolveStatus::Solved && !ReplayError(level, board, fast.Moves))
        Tell(hooks.Upper, fast.Moves.size());
    if (fast.Status == SolveStatus::Cancelled)
        return ShortestOutcome::Stopped;

    options.Optimal = true;
    options.LowerBound = hooks.Lower;
    options.TimeLimitSeconds =
        std::max(limits.Seconds - std::chrono::duration<double>(Clock::now() - began).count(), 1e-9);
    const SolveResult proof = solver.Solve(start, options);
    if (proof.Status != SolveStatus::Solved || ReplayError(level, board, proof.Moves))
        return ShortestOutcome::Stopped;
    Tell(hooks.Lower, proof.Moves.size());
    Tell(hooks.Upper, proof.Moves.size());
    return ShortestOutcome::Proven;
}

} // namespace talvo::solver
