// A move: the jump rule, applying it, and the undo of a split.
#include "game/Game.h"

#include <cstdlib>

namespace talvo {

namespace {

// A move needs both ends on playing cells. The fresh selection (0, 0) fails
// the line test anyway; refusing it here too also keeps a caller that sets
// the fields by hand from reading past the grid or writing into its ring.
bool IsPlayingCell(int row, int col)
{
    return row >= FirstCell && row <= LastCell && col >= FirstCell && col <= LastCell;
}

} // namespace

MoveOutcome Game::TryMove()
{
    if (!IsPlayingCell(SelRow, SelCol) || !IsPlayingCell(TargetRow, TargetCol))
        return MoveOutcome::Refused;

    const int dr = std::abs(TargetRow - SelRow);
    const int dc = std::abs(TargetCol - SelCol);

    // A cube never slides to a neighbouring cell...
    if (dr == 1 || dc == 1)
        return MoveOutcome::Refused;

    // ...never jumps across a hole (only cells strictly between are read)...
    for (int r = SelRow - 1; r > TargetRow; --r)
        if (cubea[r][TargetCol] == EmptyCell)
            return MoveOutcome::Refused;
    for (int r = SelRow + 1; r < TargetRow; ++r)
        if (cubea[r][TargetCol] == EmptyCell)
            return MoveOutcome::Refused;
    for (int c = SelCol - 1; c > TargetCol; --c)
        if (cubea[TargetRow][c] == EmptyCell)
            return MoveOutcome::Refused;
    for (int c = SelCol + 1; c < TargetCol; ++c)
        if (cubea[TargetRow][c] == EmptyCell)
            return MoveOutcome::Refused;

    // ...and never leaves its row or column.
    if (TargetRow != SelRow && TargetCol != SelCol)
        return MoveOutcome::Refused;

    const Jump jump{SelRow, SelCol, TargetRow, TargetCol};
    ApplyJump(cubea, jump);

    if (CheckSplit()) {
        ApplyJump(cubea, jump.Reversed());
        return MoveOutcome::TakenBack;
    }
    return CheckSolved() ? MoveOutcome::Solved : MoveOutcome::Moved;
}

} // namespace talvo
