// The replay presses each move's two cells as a player's clicks would, through
// the game's own press handler and TryMove, so the solver's rules never vouch
// for themselves.
#include "solver/Replay.h"

#include "game/Game.h"
#include "solver/Region.h"

namespace talvo::solver {

namespace {

// A press at the centre of a cell.
PressResult PressCell(Game &game, int region)
{
    const Geometry &g = game.Screen;
    const double half = g.CellSize / 2.0;
    return game.MouseDown(g.CellLeft(BoardColOf(region)) + half, g.CellTop(BoardRowOf(region)) + half);
}

} // namespace

std::optional<std::string> ReplayError(int level, const Board &start, const std::vector<Move> &moves)
{
    Game game;
    game.cubea = start;
    game.LevelNo = static_cast<std::int16_t>(level);
    game.LevelType = static_cast<std::int16_t>(level);
    if (moves.empty())
        return game.CheckSolved() ? std::nullopt : std::optional<std::string>("the solution has no moves");
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // A level ends at its first solved board, so only the last move may solve.
        const MoveOutcome wanted = i + 1 == moves.size() ? MoveOutcome::Solved : MoveOutcome::Moved;
        const bool selected = PressCell(game, moves[i].From).Press == PressOutcome::Selected;
        const PressResult target = PressCell(game, moves[i].To);
        if (!selected || target.Press != PressOutcome::Move || target.Move != wanted)
            return "move " + std::to_string(i + 1) + " does not play as the game's rules play it";
    }
    return std::nullopt;
}

} // namespace talvo::solver
