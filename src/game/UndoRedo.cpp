// Undo, redo and restart: a recorded jump made backwards or again, and the
// board put back as the level started.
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
