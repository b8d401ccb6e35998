// DrawBoard and DrawMove: the board's cells painted from cubea.
#include "render/BoardPainter.h"

#include "game/Game.h"
#include "render/CubePainter.h"

namespace talvo {

namespace {

// An empty cell is blackened; a cube is painted over what the cell shows;
// any other code leaves the cell as it is.
void PaintCell(Canvas &canvas, const Game &game, int row, int col)
{
    const Geometry &g = game.Screen;
    const char code = game.cubea[row][col];
    if (code == EmptyCell)
        PaintEmptyCell(canvas, g.CellLeft(col), g.CellTop(row), g.CellSize);
    else
        PaintCube(canvas, g.CellLeft(col), g.CellTop(row), g.CellSize, g.BevelWidth, code);
}

} // namespace

void DrawBoard(Canvas &canvas, const Game &game)
{
    for (int r = FirstShownRow; r <= LastShownRow; ++r)
        for (int c = FirstShownCol; c <= LastShownCol; ++c)
            PaintCell(canvas, game, r, c);
}

void DrawMove(Canvas &canvas, const Game &game)
{
    const Geometry &g = game.Screen;
    // The source is blackened whatever it holds; the target is not
    // blackened before its cube is painted.
    PaintEmptyCell(canvas, g.CellLeft(game.SelCol), g.CellTop(game.SelRow), g.CellSize);
    PaintCube(canvas, g.CellLeft(game.TargetCol), g.CellTop(game.TargetRow), g.CellSize,
              g.BevelWidth, game.cubea[game.TargetRow][game.TargetCol]);
}

} // namespace talvo
