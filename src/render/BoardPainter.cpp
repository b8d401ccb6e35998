// DrawBoard and DrawMove: the board's cells painted from cubea.
#include "render/BoardPainter.h"

#include "render/CubePainter.h"

namespace talvo {

namespace {

// An empty cell is blackened; a cube is painted over what the cell shows;
// any other code leaves the cell as it is.
void PaintCell(Canvas &canvas, const Board &cubea, const Geometry &g, int row, int col)
{
    const char code = cubea[row][col];
    if (code == EmptyCell)
        PaintEmptyCell(canvas, g.CellLeft(col), g.CellTop(row), g.CellSize);
    else
        PaintCube(canvas, g.CellLeft(col), g.CellTop(row), g.CellSize, g.BevelWidth, code);
}

} // namespace

void DrawBoard(Canvas &canvas, const Board &cubea, const Geometry &screen)
{
    for (int r = FirstShownRow; r <= LastShownRow; ++r)
        for (int c = FirstShownCol; c <= LastShownCol; ++c)
            PaintCell(canvas, cubea, screen, r, c);
}

void DrawMove(Canvas &canvas, const Board &cubea, const Geometry &g, BoardCell source,
              BoardCell target)
{
    // The source is blackened whatever it holds; the target is not
    // blackened before its cube is painted.
    PaintEmptyCell(canvas, g.CellLeft(source.Col), g.CellTop(source.Row), g.CellSize);
    PaintCube(canvas, g.CellLeft(target.Col), g.CellTop(target.Row), g.CellSize, g.BevelWidth,
              cubea[target.Row][target.Col]);
}

} // namespace talvo
