// The plan behind the hints: a solution found for one board, kept while the
// player follows it, so that following every hint always ends in a solved
// board (a plan searched afresh at every step could wander).
#pragma once

#include "game/Board.h"
#include "game/Jump.h"

#include <optional>
#include <vector>

namespace talvo {

class HintPlan {
public:
    // The solution `moves` found for `start` on this level type. The moves
    // must be jumps the rules accept, one after the other.
    void Set(int levelType, const Board &start, const std::vector<Jump> &moves);
    void Clear();

    // The plan's next move from this board, when the board is one the plan
    // passes through before its end (the player followed it, or went back
    // along it); otherwise nothing, and a new plan is needed.
    std::optional<Jump> NextFor(int levelType, const Board &now) const;

private:
    int m_levelType = 0;
    std::vector<Board> m_boards; // m_boards[k]: the board before m_moves[k]
    std::vector<Jump> m_moves;
};

} // namespace talvo
