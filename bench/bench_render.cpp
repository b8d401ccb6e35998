// Painting cost on the QImage adapter: full redraws of typical, empty and
// fully packed boards, a single move with and without the colour marks and
// the keyboard cursor over a cell,
// next to one plain fill of the whole playing area as the floor.
#include "game/Game.h"
#include "render/BoardPainter.h"
#include "render/CursorPainter.h"
#include "render/ShiftedCanvas.h"
#include "surface/BoardSurface.h"
#include "surface/ImageCanvas.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace talvo {
namespace {

QImage SurfaceImage()
{
    QImage image(BoardSurface::Width, BoardSurface::Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void RunDrawBoard(benchmark::State &state, const Game &game, ColourMarks marks = ColourMarks::Off)
{
    QImage image = SurfaceImage();
    ImageCanvas canvas(image);
    for (auto _ : state) {
        DrawBoard(canvas, game.cubea, game.Screen, marks);
        benchmark::ClobberMemory();
    }
}

// The floor: one filled rectangle over the whole playing area, x 0 to 493
// and y -15 to 449, every visible pixel written once.
void BM_FillWholeArea(benchmark::State &state)
{
    QImage image = SurfaceImage();
    ImageCanvas canvas(image);
    for (auto _ : state) {
        canvas.FillRect(0, -15, 493, 449, Rgb{0, 0, 0});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillWholeArea);

// For comparison: Qt's own fill of the whole image.
void BM_QImageFill(benchmark::State &state)
{
    QImage image = SurfaceImage();
    for (auto _ : state) {
        image.fill(qRgb(0, 0, 0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QImageFill);

void BM_DrawBoardLevel16(benchmark::State &state)
{
    Game game;
    game.Random().Seed(16);
    game.LevelNo = 16;
    game.StartLevel();
    RunDrawBoard(state, game);
}
BENCHMARK(BM_DrawBoardLevel16);

void BM_DrawBoardEmpty(benchmark::State &state)
{
    Game game;
    game.ClearBoard();
    RunDrawBoard(state, game);
}
BENCHMARK(BM_DrawBoardEmpty);

// The worst case: a cube in each of the 272 painted cells.
void BM_DrawBoardAllCubes(benchmark::State &state, ColourMarks marks)
{
    Game game;
    for (int r = FirstShownRow; r <= LastShownRow; ++r)
        for (int c = FirstShownCol; c <= LastShownCol; ++c)
            game.cubea[r][c] = CubeColours[(r + c) % CubeColours.size()];
    RunDrawBoard(state, game, marks);
}
BENCHMARK_CAPTURE(BM_DrawBoardAllCubes, , ColourMarks::Off);
BENCHMARK_CAPTURE(BM_DrawBoardAllCubes, Marked, ColourMarks::On);

// A jump from (10, 8) over (10, 9) to (10, 10), cubea already updated.
void BM_DrawMove(benchmark::State &state, ColourMarks marks)
{
    Board cubea = ClearedBoard();
    cubea[10][9] = Green;
    cubea[10][10] = Red;
    const Geometry screen;
    QImage image = SurfaceImage();
    ImageCanvas canvas(image);
    for (auto _ : state) {
        DrawMove(canvas, cubea, screen, {10, 8}, {10, 10}, marks);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_DrawMove, , ColourMarks::Off);
BENCHMARK_CAPTURE(BM_DrawMove, Marked, ColourMarks::On);

// What the board view paints for one cell the keyboard cursor leaves or
// enters: a copy of the cell's pixels, the selection mark and the cursor's
// frame over it. An arrow key costs two of these; next to BM_DrawMove it
// shows what the copy adds to painting the cell.
void BM_CursorOverCell(benchmark::State &state)
{
    Board cubea = ClearedBoard();
    cubea[10][12] = Red;
    const Geometry screen;
    QImage image = SurfaceImage();
    ImageCanvas board(image);
    DrawBoard(board, cubea, screen);
    const BoardCell cell{10, 12};
    const QRect box(screen.CellLeft(cell.Col), screen.CellTop(cell.Row), screen.CellSize,
                    screen.CellSize);
    for (auto _ : state) {
        QImage piece = image.copy(box);
        ImageCanvas pixels(piece);
        ShiftedCanvas canvas(pixels, -box.x(), -box.y());
        DrawSelectionMark(canvas, screen, cell);
        DrawCursor(canvas, screen, cell);
        benchmark::DoNotOptimize(piece.constBits());
    }
}
BENCHMARK(BM_CursorOverCell);

// What an undo or a redo costs the window in all: the recorded jump made
// and its two cells repainted, one step per iteration. Next to BM_DrawMove
// it shows that a step costs about a move's repaint.
void BM_UndoRedoStepWithRepaint(benchmark::State &state)
{
    Game game;
    game.Random().Seed(16);
    game.LevelNo = 16;
    game.StartLevel();
    game.SelRow = 11, game.SelCol = 5, game.TargetRow = 11, game.TargetCol = 10;
    if (game.TryMove() != MoveOutcome::Moved)
        return state.SkipWithError("no plain move");
    game.History.Record({11, 5, 11, 10}, false);
    QImage image = SurfaceImage();
    ImageCanvas canvas(image);
    bool undo = true;
    for (auto _ : state) {
        const MoveOutcome outcome = undo ? game.UndoMove() : game.RedoMove();
        undo = !undo;
        if (outcome == MoveOutcome::Moved)
            DrawMove(canvas, game.cubea, game.Screen, {game.SelRow, game.SelCol}, {game.TargetRow, game.TargetCol});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UndoRedoStepWithRepaint);

} // namespace
} // namespace talvo

BENCHMARK_MAIN();
