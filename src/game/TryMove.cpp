// A move: the jump rule, applying it, and the undo of a split.
#include "Game.h"

#include <cstdlib>

namespace talvo {

MoveOutcome Game::TryMove()
{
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

    // ...and never leaves its row or column. The selection (0, 0) of a fresh
    // game fails here for every target, so nothing below reads the ring.
    if (TargetRow != SelRow && TargetCol != SelCol)
        return MoveOutcome::Refused;

    const char MovedCode = cubea[SelRow][SelCol];
    cubea[TargetRow][TargetCol] = MovedCode;
    cubea[SelRow][SelCol] = EmptyCell;

    if (CheckSplit()) {
        cubea[SelRow][SelCol] = MovedCode;
        cubea[TargetRow][TargetCol] = EmptyCell;
        return MoveOutcome::TakenBack;
    }
    return CheckSolved() ? MoveOutcome::Solved : MoveOutcome::Moved;
}

} // namespace talvo
