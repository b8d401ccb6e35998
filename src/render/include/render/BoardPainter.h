// Painting a board: the whole playing area, or one move.
#pragma once

#include "game/Board.h"
#include "game/Geometry.h"
#include "render/Canvas.h"
#include "render/ColourMarks.h"

namespace talvo {

// Repaints rows 5..20 by columns 4..20 from cubea, cell by cell, over what
// the surface already shows. With marks on, each cube carries its colour's
// mark; nothing else differs.
void DrawBoard(Canvas &canvas, const Board &cubea, const Geometry &screen,
               ColourMarks marks = ColourMarks::Off);
// Repaints the two cells of the move just made, cubea already updated: the
// source black, then the cube at the target.
void DrawMove(Canvas &canvas, const Board &cubea, const Geometry &screen, BoardCell source,
              BoardCell target, ColourMarks marks = ColourMarks::Off);

} // namespace talvo
