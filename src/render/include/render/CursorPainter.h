// The keyboard's marks on the board: the frame of the cursor and the mark of
// the cube a key selected. Both stay inside their cell's own pixels (not its
// far edge, which the next cell's seam shows), so that putting back the cell
// takes them off again.
#pragma once

#include "game/Board.h"
#include "game/Geometry.h"
#include "render/Canvas.h"

namespace talvo {

// White on the outside, black on the inside: one of them stands out on an
// empty cell and on every cube colour.
inline constexpr Rgb CursorLight{255, 255, 255};
inline constexpr Rgb CursorDark{0, 0, 0};

// A frame along the cell's rim, two pixels light and two dark.
void DrawCursor(Canvas &canvas, const Geometry &screen, BoardCell cell);
// A small square in the middle of the face, dark with a light core: a shape
// no cube and no cursor frame has.
void DrawSelectionMark(Canvas &canvas, const Geometry &screen, BoardCell cell);

} // namespace talvo
