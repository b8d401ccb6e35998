// DrawBoard and DrawMove: the board's cells painted from cubea.
#include "render/BoardPainter.h"

#include "render/CubePainter.h"

namespace talvo {

namespace {

void PaintCubeCell(Canvas &canvas, const Board &cubea, const Geometry &g, BoardCell cell,
                   ColourMarks marks)
{
    PaintMarkedCube(canvas, g.CellLeft(cell.Col), g.CellTop(cell.Row), g.CellSize, g.BevelWidth,
                    cubea[cell.Row][cell.Col], marks);
}

// An empty cell is blackened; a cube is painted over what the cell shows;
// any other code leaves the cell as it is.
void PaintCell(Canvas &canvas, const Board &cubea, const Geometry &g, int row, int col,
               ColourMarks marks)
{
    if (cubea[row][col] == EmptyCell)
        PaintEmptyCell(canvas, g.CellLeft(col), g.CellTop(row), g.CellSize);
    else
        PaintCubeCell(canvas, cubea, g, {row, col}, marks);
}

} // namespace

void DrawBoard(Canvas &canvas, const Board &cubea, const Geometry &screen, ColourMarks marks)
{
    for (int r = FirstShownRow; r <= LastShownRow; ++r)
        for (int c = FirstShownCol; c <= LastShownCol; ++c)
            PaintCell(canvas, cubea, screen, r, c, marks);
}

void DrawMove(Canvas &canvas, const Board &cubea, const Geometry &g, BoardCell source,
              BoardCell target, ColourMarks marks)
{
    // The source is blackened whatever it holds; the target is not
    // blackened before its cube is painted.
    PaintEmptyCell(canvas, g.CellLeft(source.Col), g.CellTop(source.Row), g.CellSize);
    PaintCubeCell(canvas, cubea, g, target, marks);
}

} // namespace talvo
