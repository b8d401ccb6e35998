// Undo, redo and restart: jumps made through the move rules, and the board
// put back as the level started.
#include "Game.h"

namespace talvo {

namespace {

bool Accepted(MoveOutcome outcome)
{
    return outcome == MoveOutcome::Moved || outcome == MoveOutcome::Solved;
}

} // namespace

// A jump that the rules refuse or take back leaves every field as it was,
// the selection included.
MoveOutcome Game::MakeJump(const Jump &jump)
{
    const Jump kept{SelRow, SelCol, TargetRow, TargetCol};
    SelRow = jump.FromRow;
    SelCol = jump.FromCol;
    TargetRow = jump.ToRow;
    TargetCol = jump.ToCol;
    const MoveOutcome outcome = TryMove();
    if (!Accepted(outcome)) {
        SelRow = kept.FromRow;
        SelCol = kept.FromCol;
        TargetRow = kept.ToRow;
        TargetCol = kept.ToCol;
    }
    return outcome;
}

MoveOutcome Game::UndoMove()
{
    const Jump *last = History.LastDone();
    if (last == nullptr)
        return MoveOutcome::Refused;
    const MoveOutcome outcome = MakeJump(last->Reversed());
    if (Accepted(outcome))
        History.StepBack();
    return outcome;
}

MoveOutcome Game::RedoMove()
{
    const Jump *next = History.NextUndone();
    if (next == nullptr)
        return MoveOutcome::Refused;
    const MoveOutcome outcome = MakeJump(*next);
    if (Accepted(outcome))
        History.StepForward();
    return outcome;
}

void Game::RestartDeal()
{
    cubea = StartBoard;
    History.Rewind();
}

} // namespace talvo
