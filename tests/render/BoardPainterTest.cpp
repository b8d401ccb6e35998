// Which cells DrawBoard and DrawMove paint, with which painter, in which order.
#include "RecordingCanvas.h"
#include "game/Game.h"
#include "render/BoardPainter.h"
#include "render/CubePainter.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo {
namespace {

using Kind = Primitive::Kind;
constexpr Rgb Black{0, 0, 0};

// Spells the cell geometry out by hand instead of asking the render code, so a wrong offset there
// can't hide here. Column 4 starts at x = 29 * 4 - 116 = 0, and row 5 at y = 29 * 5 - 160 = -15.
Primitive EmptyCellAt(int row, int col)
{
    const int x0 = 29 * col - 116, y0 = 29 * row - 160;
    return {Kind::Fill, x0, y0, x0 + 29, y0 + 29, Black};
}

// Records what PaintCube itself issues at the cell's place, so the board tests pin down position,
// code and order only; the primitives of a cube are checked in CubePainterTest.
std::vector<Primitive> CubeAt(int row, int col, char code)
{
    RecordingCanvas canvas;
    PaintCube(canvas, 29 * col - 116, 29 * row - 160, 29, 5, code);
    return canvas.Calls;
}

void Append(std::vector<Primitive> &to, const std::vector<Primitive> &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

TEST(DrawBoard, EmptyBoardFillsRowsFiveToTwentyByColumnsFourToTwentyRowByRow)
{
    Game game;
    game.ClearBoard();
    RecordingCanvas canvas;
    DrawBoard(canvas, game.cubea, game.Screen);

    std::vector<Primitive> want;
    for (int r = 5; r <= 20; ++r)
        for (int c = 4; c <= 20; ++c)
            want.push_back(EmptyCellAt(r, c));
    EXPECT_EQ(canvas.Calls, want);
    // Calling front() or back() on an empty vector is undefined, so the test must stop here if
    // nothing was recorded.
    ASSERT_FALSE(canvas.Calls.empty());
    // Literal corners, free of EmptyCellAt's formula: (5, 4) starts at (0, -15), and (20, 20) at
    // (464, 420).
    EXPECT_EQ(canvas.Calls.front(), (Primitive{Kind::Fill, 0, -15, 29, 14, Black}));
    EXPECT_EQ(canvas.Calls.back(), (Primitive{Kind::Fill, 464, 420, 493, 449, Black}));
}

TEST(DrawBoard, NeverPaintsRowsOneToFourOrColumnsOneToThree)
{
    // Both codes would paint something inside the drawn area, one a cube and the other a black
    // fill, so silence here comes from the position alone.
    for (char code : {'R', '*'}) {
        SCOPED_TRACE(code);
        Game game;
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 20; ++c)
                if (r <= 4 || c <= 3)
                    game.cubea[r][c] = code;
        RecordingCanvas canvas;
        DrawBoard(canvas, game.cubea, game.Screen);
        EXPECT_TRUE(canvas.Calls.empty());
    }
}

// Cell (7, 4) lies left of (6, 9) but must come after it, which a column-by-column scan would get
// wrong.
TEST(DrawBoard, PaintsCubesAndEmptyCellsInScanOrderAndSkipsOtherCodes)
{
    Game game; // every cell NUL: painted as nothing
    game.cubea[6][9] = 'G';
    game.cubea[6][12] = 'r';
    game.cubea[7][4] = '*';
    game.cubea[7][5] = ' ';
    game.cubea[7][6] = '!';
    game.cubea[20][20] = 'P';
    RecordingCanvas canvas;
    DrawBoard(canvas, game.cubea, game.Screen);

    std::vector<Primitive> want = CubeAt(6, 9, 'G');
    want.push_back(EmptyCellAt(7, 4));
    Append(want, CubeAt(20, 20, 'P'));
    EXPECT_EQ(canvas.Calls, want);
}

// A move from (9, 6) over (9, 7) to (9, 8), with cubea already updated.
constexpr BoardCell Source{9, 6};
constexpr BoardCell Target{9, 8};

Board AfterMove(char sourceCode, char targetCode)
{
    Board board = ClearedBoard();
    board[9][6] = sourceCode;
    // The jumped cube is in no expected list, so repainting (9, 7) would add calls and fail the
    // comparison.
    board[9][7] = 'B';
    board[9][8] = targetCode;
    return board;
}

TEST(DrawMove, BlackensTheSourceWhateverItHoldsThenPaintsTheTargetCube)
{
    for (char source : {'*', 'R'}) {
        SCOPED_TRACE(source);
        RecordingCanvas canvas;
        DrawMove(canvas, AfterMove(source, 'Y'), Geometry{}, Source, Target);
        std::vector<Primitive> want{EmptyCellAt(9, 6)};
        Append(want, CubeAt(9, 8, 'Y'));
        EXPECT_EQ(canvas.Calls, want);
        // One fill plus the 1 + 4 * 5 = 21 primitives of a cube. Without this count, a PaintCube
        // that painted nothing would shorten both lists alike and pass.
        EXPECT_EQ(canvas.Calls.size(), 22u);
    }
}

TEST(DrawMove, PaintsOnlyTheSourceWhenTheTargetHoldsNoCube)
{
    // The '*' matters most: an empty target must not get a black fill of its own.
    for (char target : {'*', 'y', ' ', '\0'}) {
        SCOPED_TRACE(static_cast<int>(target));
        RecordingCanvas canvas;
        DrawMove(canvas, AfterMove('*', target), Geometry{}, Source, Target);
        const std::vector<Primitive> want{EmptyCellAt(9, 6)};
        EXPECT_EQ(canvas.Calls, want);
    }
}

} // namespace
} // namespace talvo
