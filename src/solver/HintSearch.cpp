// A hint's plan: the fast solver on the board, its moves checked by a
// replay through the game's rules and turned into board cells.
#include "solver/HintSearch.h"

#include "game/Levels.h"
#include "solver/Problem.h"
#include "solver/Region.h"
#include "solver/Replay.h"
#include "solver/Solver.h"

namespace talvo::solver {

HintSearchResult FindHintPlan(int level, const Board &board, const std::atomic<bool> *cancel,
                              double timeLimitSeconds)
{
    HintSearchResult hint;
    if (ProblemError({level, board}))
        return hint;
    const SolvedRule rule = SolvedRuleOf(level);
    Solver solver(rule.RunLength, rule.ColourCount);
    SolveOptions options;
    options.TimeLimitSeconds = timeLimitSeconds;
    options.Cancel = cancel;
    const SolveResult result = solver.Solve(PackBoard(board), options);
    if (result.Status == SolveStatus::Cancelled) {
        hint.Result = HintSearchResult::Outcome::Cancelled;
        return hint;
    }
    if (result.Status != SolveStatus::Solved || ReplayError(level, board, result.Moves))
        return hint;
    hint.Result = HintSearchResult::Outcome::Found;
    hint.Moves.reserve(result.Moves.size());
    for (const Move &move : result.Moves)
        hint.Moves.push_back({static_cast<std::int16_t>(BoardRowOf(move.From)),
                              static_cast<std::int16_t>(BoardColOf(move.From)),
                              static_cast<std::int16_t>(BoardRowOf(move.To)),
                              static_cast<std::int16_t>(BoardColOf(move.To))});
    return hint;
}

} // namespace talvo::solver
