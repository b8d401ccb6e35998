// One jump of a cube: the cell it leaves and the empty cell it lands on, and
// the one way a jump is put onto a board.
#pragma once

#include "game/Board.h"

#include <cstdint>

namespace talvo {

struct Jump {
    std::int16_t FromRow = 0;
    std::int16_t FromCol = 0;
    std::int16_t ToRow = 0;
    std::int16_t ToCol = 0;

    // The same jump made backwards: what takes this one back.
    constexpr Jump Reversed() const { return {ToRow, ToCol, FromRow, FromCol}; }

    friend constexpr bool operator==(const Jump &, const Jump &) = default;
};

// Moves the code in the jump's source cell to its target and empties the
// source. No rule is checked: the callers apply a jump that TryMove, the
// history or a search has already judged.
constexpr void ApplyJump(Board &board, const Jump &jump)
{
    board[jump.ToRow][jump.ToCol] = board[jump.FromRow][jump.FromCol];
    board[jump.FromRow][jump.FromCol] = EmptyCell;
}

} // namespace talvo
