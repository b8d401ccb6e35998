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

// What the cell holds changed: its name changes (the one change Qt's AT-SPI
// bridge passes on for a cell), and so does the table's data there.
void TellCellChanged(BoardView &view, BoardCell cell);
// The cursor showed or moved: its cell is the focused one.
void TellCursorMoved(BoardView &view);

} // namespace talvo
