// The history's side of play: a move recorded, undo and redo as a recorded
// jump made backwards or again, and the board put back as the level started.
#include "game/Game.h"

namespace talvo {

void Game::MakeJump(const Jump &jump)
{
    SelRow = jump.FromRow;
    SelCol = jump.FromCol;
    TargetRow = jump.ToRow;
    TargetCol = jump.ToCol;
    ApplyJump(cubea, jump);
}

void Game::RecordMove(MoveOutcome move)
{
    // Only a cube that went somewhere made a move: a jump of the empty
    // cell a cube has just left changes nothing.
    const bool moved = move == MoveOutcome::Moved || move == MoveOutcome::Solved;
    if (moved && IsCube(cubea[TargetRow][TargetCol]))
        History.Record({SelRow, SelCol, TargetRow, TargetCol}, move == MoveOutcome::Solved);
}

MoveOutcome Game::UndoMove()
{
    const MoveHistory::Entry *last = History.LastDone();
    if (last == nullptr)
        return MoveOutcome::Refused;
    MakeJump(last->Move.Reversed());
    History.StepBack();
    return MoveOutcome::Moved;
}

MoveOutcome Game::RedoMove()
{
    const MoveHistory::Entry *next = History.NextUndone();
    if (next == nullptr)
        return MoveOutcome::Refused;
    MakeJump(next->Move);
    History.StepForward();
    return next->Solved ? MoveOutcome::Solved : MoveOutcome::Moved;
}

void Game::RestartDeal()
{
    cubea = StartBoard;
    History.Rewind();
}

} // namespace talvo
