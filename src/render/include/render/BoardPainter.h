// Painting the board of a game: the whole playing area, or one move.
#pragma once

#include "render/Canvas.h"

namespace talvo {

class Game;

// Repaints rows 5..20 by columns 4..20 from cubea, cell by cell, over what
// the surface already shows.
void DrawBoard(Canvas &canvas, const Game &game);
// Repaints the two cells of the move just made: the source black, then the
// cube at the target.
void DrawMove(Canvas &canvas, const Game &game);

} // namespace talvo
