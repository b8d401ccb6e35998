// DrawBoard and DrawMove on the QImage adapter, against pictures worked out
// from how each cell should look.
#include "PixelRules.h"
#include "game/Game.h"
#include "render/BoardPainter.h"
#include "surface/BoardSurface.h"
#include "surface/ImageCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace talvo {
namespace {

using namespace pixels;

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

QImage WhiteSurface()
{
    QImage image(BoardSurface::Width, BoardSurface::Height, QImage::Format_RGB32);
    image.fill(White);
    return image;
}

QImage Painted(const Game &game, QImage image)
{
    ImageCanvas canvas(image);
    DrawBoard(canvas, game.cubea, game.Screen);
    return image;
}

void FillPlayingCells(Game &game, const std::function<char(int row, int col)> &code)
{
    for (int r = FirstCell; r <= LastCell; ++r)
        for (int c = FirstCell; c <= LastCell; ++c)
            game.cubea[r][c] = code(r, c);
}

TEST(DrawBoardPixels, EmptyBoardPaintsTheWholeSurfaceBlack)
{
    BoardSurface surface;
    Game game;
    game.ClearBoard();
    DrawBoard(surface.canvas(), game.cubea, game.Screen);
    const QImage &image = surface.image();
    ASSERT_EQ(image.size(), QSize(494, 450));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), Black) << x << ", " << y;
}

// Every shown cell a cube: the seams and the outer corners keep what the
// surface held, white when fresh and black over an empty board.
TEST(DrawBoardPixels, CubesLeaveTheirSeamsAndOuterCornersAsTheSurfaceHeldThem)
{
    Game empty;
    empty.ClearBoard();
    Game cubes;
    FillPlayingCells(cubes, [](int r, int c) { return CubeColours[(r + c) % 5]; });

    for (const QImage &before : {WhiteSurface(), Painted(empty, WhiteSurface())}) {
        const QImage image = Painted(cubes, before);
        EXPECT_EQ(FirstDifference(image, ExpectedBoard(cubes.cubea, before)), "");
        const QRgb held = before.pixel(0, 0);
        for (int c = 4; c <= 20; ++c)
            for (int r = 6; r <= 20; ++r) {
                const int x0 = 29 * c - 116, y0 = 29 * r - 160;
                ASSERT_EQ(image.pixel(x0 + 14, y0), held) << "seam row of " << r << ", " << c;
                ASSERT_EQ(image.pixel(x0, y0 + 14), held) << "seam column of " << r << ", " << c;
                ASSERT_EQ(image.pixel(x0 + 1, y0 + 1), held) << "corner of " << r << ", " << c;
                ASSERT_EQ(image.pixel(x0 + 28, y0 + 28), held) << "corner of " << r << ", " << c;
            }
    }
}

// Level 16 as dealt, with codes that paint nothing among its cells and cubes
// where the board is never shown, over a background no painter produces.
TEST(DrawBoardPixels, MixedBoardMatchesTheCellRulesAndRepaintsIdentically)
{
    Game game;
    game.Random().Seed(16);
    game.LevelNo = 16;
    ASSERT_EQ(game.StartLevel(), LevelSetUp::Placed);
    game.cubea[8][8] = 'r';
    game.cubea[9][12] = ' ';
    game.cubea[12][6] = '!';
    game.cubea[3][10] = 'R';
    game.cubea[10][2] = 'G';
    const QImage before = PatternedImage(BoardSurface::Width, BoardSurface::Height);

    const QImage once = Painted(game, before);
    EXPECT_EQ(FirstDifference(once, ExpectedBoard(game.cubea, before)), "");
    EXPECT_EQ(FirstDifference(Painted(game, once), once), "");
}

TEST(DrawBoardPixels, CellsWithOtherCodesKeepTheirPixels)
{
    for (char code : {'r', ' ', '!', '\0'}) {
        SCOPED_TRACE(static_cast<int>(code));
        Game game;
        FillPlayingCells(game, [code](int, int) { return code; });
        const QImage before = PatternedImage(BoardSurface::Width, BoardSurface::Height);
        EXPECT_EQ(FirstDifference(Painted(game, before), before), "");
    }
}

TEST(DrawBoardPixels, RowFiveShowsOnlyItsLowerFourteenPixelRows)
{
    Game game;
    game.cubea[5][4] = 'B';
    const QImage image = Painted(game, WhiteSurface());
    // The cube's bottom bevel lies on y 13; y 14 is the seam of row 6.
    for (int y = 0; y <= 13; ++y)
        EXPECT_NE(image.pixel(14, y), White) << y;
    EXPECT_EQ(image.pixel(14, 13), qRgb(0, 0, 128));
    for (int y = 14; y < image.height(); ++y)
        ASSERT_EQ(image.pixel(14, y), White) << y;
}

struct MoveCase {
    const char *Name;
    int FromRow, FromCol, OverRow, OverCol, ToRow, ToCol;
};

const MoveCase Moves[] = {
    {"rightwards", 7, 5, 7, 6, 7, 7},
    {"upwards", 12, 9, 11, 9, 10, 9},
    {"leftwards over two", 15, 20, 15, 19, 15, 17},
};

// The board after the jump: cubea updated, a cube standing on the cells jumped over.
Board AfterMove(const MoveCase &m, char targetCode)
{
    Board board = ClearedBoard();
    for (int r = std::min(m.FromRow, m.ToRow); r <= std::max(m.FromRow, m.ToRow); ++r)
        for (int c = std::min(m.FromCol, m.ToCol); c <= std::max(m.FromCol, m.ToCol); ++c)
            board[r][c] = 'G';
    board[m.FromRow][m.FromCol] = EmptyCell;
    board[m.ToRow][m.ToCol] = targetCode;
    return board;
}

// The source's black square, its far edge included, and the cube rule in
// the target cell; every other pixel, the target's seam and the cubes jumped
// over included, as it was.
QImage ExpectedMove(const MoveCase &m, char targetCode, const QImage &before)
{
    QImage want = before.copy();
    const int sx = 29 * m.FromCol - 116, sy = 29 * m.FromRow - 160;
    const int tx = 29 * m.ToCol - 116, ty = 29 * m.ToRow - 160;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            if (x >= sx && x <= sx + 29 && y >= sy && y <= sy + 29)
                want.setPixel(x, y, Black);
            else if (auto p = CubePixel(29, 5, targetCode, x - tx, y - ty))
                want.setPixel(x, y, *p);
        }
    return want;
}

// A move painted over a patterned picture, and what the canvas reports.
struct PaintedMove {
    QImage Before;
    QImage After;
    QRegion Changed;
};

PaintedMove PaintMove(const MoveCase &m, char targetCode)
{
    QImage image = PatternedImage(BoardSurface::Width, BoardSurface::Height);
    const QImage before = image.copy();
    ImageCanvas canvas(image);
    DrawMove(canvas, AfterMove(m, targetCode), Geometry{}, {m.FromRow, m.FromCol},
             {m.ToRow, m.ToCol});
    return {before, image, canvas.TakeChanged()};
}

TEST(DrawMovePixels, BlackensTheSourceAndPaintsTheTargetCubeWithoutBlackeningIt)
{
    for (const MoveCase &m : Moves) {
        SCOPED_TRACE(m.Name);
        const PaintedMove painted = PaintMove(m, 'Y');
        const QImage &image = painted.After;
        const QImage &before = painted.Before;
        EXPECT_EQ(FirstDifference(image, ExpectedMove(m, 'Y', before)), "");
        const int ox = 29 * m.OverCol - 116, oy = 29 * m.OverRow - 160;
        EXPECT_EQ(image.pixel(ox + 14, oy + 14), before.pixel(ox + 14, oy + 14)) << "jumped cube";
    }
}

// What the window repaints after a move: every changed pixel, the whole
// black source with its far edge, and nothing beyond the two cells.
TEST(DrawMovePixels, TheChangedRegionHoldsBothCellsAndEveryChangedPixel)
{
    for (const MoveCase &m : Moves) {
        SCOPED_TRACE(m.Name);
        const PaintedMove painted = PaintMove(m, 'Y');
        const QRect source(29 * m.FromCol - 116, 29 * m.FromRow - 160, 30, 30);
        const QRect target(29 * m.ToCol - 116, 29 * m.ToRow - 160, 30, 30);
        const QRegion &changed = painted.Changed;
        EXPECT_TRUE(QRegion(source).subtracted(changed).isEmpty());
        EXPECT_TRUE(changed.subtracted(QRegion(source) | QRegion(target)).isEmpty());
        for (int y = 0; y < painted.After.height(); ++y) {
            for (int x = 0; x < painted.After.width(); ++x) {
                const bool differs = painted.After.pixel(x, y) != painted.Before.pixel(x, y);
                ASSERT_TRUE(!differs || changed.contains(QPoint(x, y))) << x << ", " << y;
            }
        }
    }
}

TEST(DrawMovePixels, PaintsOnlyTheSourceWhenTheTargetHoldsNoCube)
{
    for (char target : {'*', 'r', ' '}) {
        SCOPED_TRACE(static_cast<int>(target));
        const PaintedMove painted = PaintMove(Moves[0], target);
        EXPECT_EQ(FirstDifference(painted.After, ExpectedMove(Moves[0], target, painted.Before)),
                  "");
    }
}

} // namespace
} // namespace talvo
