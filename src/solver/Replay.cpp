// The replay sets the selection and target fields as the mouse handler
// would and asks TryMove, so the solver's rules never vouch for themselves.
#include "solver/Replay.h"

#include "game/Game.h"
#include "solver/Region.h"

namespace talvo::solver {

std::optional<std::string> ReplayError(int level, const Board &start, const std::vector<Move> &moves)
{
    if (moves.empty())
        return "the solution has no moves";
    Game game;
    game.cubea = start;
    game.LevelNo = static_cast<std::int16_t>(level);
    game.LevelType = static_cast<std::int16_t>(level);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        game.SelRow = static_cast<std::int16_t>(BoardRowOf(moves[i].From));
        game.SelCol = static_cast<std::int16_t>(BoardColOf(moves[i].From));
        game.TargetRow = static_cast<std::int16_t>(BoardRowOf(moves[i].To));
        game.TargetCol = static_cast<std::int16_t>(BoardColOf(moves[i].To));
        const bool last = i + 1 == moves.size();
        // A press selects only a cube and targets only an empty cell.
        const bool pressable = IsCube(game.cubea[game.SelRow][game.SelCol]) &&
                               game.cubea[game.TargetRow][game.TargetCol] == EmptyCell;
        const MoveOutcome outcome = pressable ? game.TryMove() : MoveOutcome::Refused;
        // A level ends at its first solved board, so only the last move may solve.
        const MoveOutcome wanted = last ? MoveOutcome::Solved : MoveOutcome::Moved;
        if (outcome != wanted)
            return "move " + std::to_string(i + 1) + " does not play as the game's rules play it";
    }
    if (!game.CheckSolved())
        return "the moves do not end in a solved board";
    return std::nullopt;
}

} // namespace talvo::solver
