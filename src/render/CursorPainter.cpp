// DrawCursor and DrawSelectionMark: frames and squares of the two colours.
#include "render/CursorPainter.h"

namespace talvo {

namespace {

// Light frames at distances 0 and 1 from the rim, dark ones at 2 and 3.
constexpr int LightFrames = 2;
constexpr int DarkFrames = 2;

// The mark's half sizes around the cell's middle pixel.
constexpr int MarkHalf = 4;
constexpr int CoreHalf = 2;

} // namespace

void DrawCursor(Canvas &canvas, const Geometry &g, BoardCell cell)
{
    const int left = g.CellLeft(cell.Col);
    const int top = g.CellTop(cell.Row);
    // The cell's own pixels end one short of the next cell's origin.
    const int last = g.CellSize - 1;
    for (int k = 0; k < LightFrames + DarkFrames; ++k)
        canvas.DrawRect(left + k, top + k, left + last - k, top + last - k,
                        k < LightFrames ? CursorLight : CursorDark);
}

void DrawSelectionMark(Canvas &canvas, const Geometry &g, BoardCell cell)
{
    const int x = g.CellLeft(cell.Col) + g.CellSize / 2;
    const int y = g.CellTop(cell.Row) + g.CellSize / 2;
    canvas.FillRect(x - MarkHalf, y - MarkHalf, x + MarkHalf, y + MarkHalf, CursorDark);
    canvas.FillRect(x - CoreHalf, y - CoreHalf, x + CoreHalf, y + CoreHalf, CursorLight);
}

} // namespace talvo
