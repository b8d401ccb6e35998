// The board for a screen reader: a table of the cells a press acts on, each
// named for what it holds, the cursor's cell the focused one, and the
// events that tell a screen reader what changed.
#pragma once

#include "game/Board.h"

namespace talvo {

class BoardView;

// Makes the accessibility framework describe every BoardView as that table.
// Installing it again changes nothing.
void InstallBoardAccessible();

// A move, an undo or a redo changed these two cells.
void TellCellsChanged(BoardView &view, BoardCell source, BoardCell target);
// A new level, a restart or a loaded board: any cell may have changed.
void TellBoardChanged(BoardView &view);
// The cursor showed or moved: its cell is the focused one.
void TellCursorMoved(BoardView &view);

} // namespace talvo
