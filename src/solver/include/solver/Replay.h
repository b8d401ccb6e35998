// Plays a solution through the game core's own TryMove, the final word on
// whether it is one.
#pragma once

#include "game/Board.h"
#include "solver/Move.h"

#include <optional>
#include <string>
#include <vector>

namespace talvo::solver {

// Nothing when every move is accepted and the last one solves the level, or
// when there are none and the start already meets the level's rule;
// otherwise what went wrong.
std::optional<std::string> ReplayError(int level, const Board &start, const std::vector<Move> &moves);

} // namespace talvo::solver
