// The colour marks on the QImage adapter: a shape of its own per colour,
// inside the face and standing out from it; on the board and in a move,
// nothing but the faces' pixels changes.
#include "PixelRules.h"
#include "game/Game.h"
#include "render/BoardPainter.h"
#include "render/ColourMarks.h"
#include "surface/BoardSurface.h"
#include "surface/ImageCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>

namespace talvo {
namespace {

using namespace pixels;

// Pixels by (x, y).
using Mask = std::set<std::pair<int, int>>;

// The pixels of a lone 29-pixel cube at the origin that its mark changes.
Mask MarkOf(char code)
{
    QImage plain(30, 30, QImage::Format_RGB32);
    plain.fill(qRgb(255, 255, 255));
    ImageCanvas canvas(plain);
    PaintCube(canvas, 0, 0, 29, 5, code);
    QImage marked = plain.copy();
    ImageCanvas markCanvas(marked);
    PaintColourMark(markCanvas, 0, 0, 29, code);
    Mask mask;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y))
                mask.insert({x, y});
    return mask;
}

// The same mask moved to touch the top and left edges: the shape alone,
// wherever it sits.
Mask ShapeOf(const Mask &mask)
{
    int left = 1000, top = 1000;
    for (const auto &[x, y] : mask)
        left = std::min(left, x), top = std::min(top, y);
    Mask shape;
    for (const auto &[x, y] : mask)
        shape.insert({x - left, y - top});
    return shape;
}

std::size_t Differing(const Mask &a, const Mask &b)
{
    std::size_t count = 0;
    for (const auto &p : a)
        count += b.count(p) == 0 ? 1 : 0;
    for (const auto &p : b)
        count += a.count(p) == 0 ? 1 : 0;
    return count;
}

// Relative luminance of an sRGB colour, as contrast ratios are worked out.
double Luminance(QRgb c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Each mark is a shape no other colour has, wherever it were placed, large
// enough to be seen on a board cube, with face colour left between it and
// the bevel (which starts at distance 5 from the cell's origin, its last
// step at 24).
TEST(ColourMarkPixels, EachColourHasAShapeOfItsOwnInsideTheFace)
{
    for (std::size_t i = 0; i < CubeColours.size(); ++i) {
        SCOPED_TRACE(CubeColours[i]);
        const Mask mark = MarkOf(CubeColours[i]);
        EXPECT_GE(mark.size(), 20u);
        for (const auto &[x, y] : mark) {
            ASSERT_GE(std::min(x, y), 7) << x << ", " << y;
            ASSERT_LE(std::max(x, y), 22) << x << ", " << y;
        }
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(Differing(ShapeOf(mark), ShapeOf(MarkOf(CubeColours[j]))), 10u)
                << "like the mark of " << CubeColours[j];
    }
}

// Light on the dark faces, dark on the light ones: every mark pixel stands
// out from its face by three to one or more.
TEST(ColourMarkPixels, MarksStandOutFromTheirFace)
{
    for (const char code : CubeColours) {
        SCOPED_TRACE(code);
        QImage image(30, 30, QImage::Format_RGB32);
        ImageCanvas canvas(image);
        PaintCube(canvas, 0, 0, 29, 5, code);
        PaintColourMark(canvas, 0, 0, 29, code);
        const QRgb face = ToPixel(ShadesOf(code)->Face);
        for (const auto &[x, y] : MarkOf(code))
            ASSERT_GE(Contrast(image.pixel(x, y), face), 3.0) << x << ", " << y;
    }
}

TEST(ColourMarkPixels, NoMarkForACodeThatIsNoCube)
{
    for (const char code : {'*', 'r', ' ', '!', '\0'}) {
        SCOPED_TRACE(static_cast<int>(code));
        const QImage before = PatternedImage(30, 30);
        QImage image = before.copy();
        ImageCanvas canvas(image);
        PaintColourMark(canvas, 0, 0, 29, code);
        EXPECT_EQ(image, before);
    }
}

// `plain` with the mark of each shown cube of `board` stamped into its cell,
// for the cells that painting repaints.
QImage WithMarks(QImage plain, const Board &board, const std::function<bool(int, int)> &painted)
{
    for (int r = FirstShownRow; r <= LastShownRow; ++r)
        for (int c = FirstShownCol; c <= LastShownCol; ++c) {
            if (!IsCube(board[r][c]) || !painted(r, c))
                continue;
            QImage cube(30, 30, QImage::Format_RGB32);
            ImageCanvas canvas(cube);
            PaintCube(canvas, 0, 0, 29, 5, board[r][c]);
            PaintColourMark(canvas, 0, 0, 29, board[r][c]);
            for (const auto &[x, y] : MarkOf(board[r][c])) {
                const int px = 29 * c - 116 + x, py = 29 * r - 160 + y;
                if (plain.rect().contains(px, py))
                    plain.setPixel(px, py, cube.pixel(x, y));
            }
        }
    return plain;
}

// Level 16 as dealt over a background no painter makes, and over a board
// painted before: with the marks off the picture is the plain one, pixel for
// pixel; with them on, each cube's mark is added in its cell and no other
// pixel differs.
TEST(ColourMarkPixels, OnTheBoardOnlyTheMarksDiffer)
{
    Game game;
    game.Random().Seed(16);
    game.LevelNo = 16;
    ASSERT_EQ(game.StartLevel(), LevelSetUp::Placed);
    Game earlier;
    earlier.cubea = ClearedBoard();
    earlier.cubea[10][10] = Blue;

    QImage patterned = PatternedImage(BoardSurface::Width, BoardSurface::Height);
    QImage overEarlier = patterned.copy();
    ImageCanvas earlierCanvas(overEarlier);
    DrawBoard(earlierCanvas, earlier.cubea, earlier.Screen, ColourMarks::On);

    for (const QImage &before : {patterned, overEarlier}) {
        const QImage plain = ExpectedBoard(game.cubea, before);
        for (const ColourMarks marks : {ColourMarks::Off, ColourMarks::On}) {
            SCOPED_TRACE(marks == ColourMarks::On ? "marks on" : "marks off");
            QImage image = before.copy();
            ImageCanvas canvas(image);
            DrawBoard(canvas, game.cubea, game.Screen, marks);
            const QImage want =
                marks == ColourMarks::On ? WithMarks(plain, game.cubea, [](int, int) { return true; })
                                         : plain;
            EXPECT_EQ(FirstDifference(image, want), "");
        }
    }
}

// A move with the marks on: the source blackened as ever, the cube that
// lands carries its mark, the cubes jumped over keep theirs as they were.
TEST(ColourMarkPixels, AMoveGivesTheLandingCubeItsMark)
{
    Board board = ClearedBoard();
    board[7][6] = Green;
    board[7][7] = Purple;
    QImage before = PatternedImage(BoardSurface::Width, BoardSurface::Height);
    ImageCanvas beforeCanvas(before);
    board[7][5] = Yellow;
    DrawBoard(beforeCanvas, board, Geometry{}, ColourMarks::On);

    // Yellow jumps from (7, 5) over green and purple to (7, 8).
    board[7][5] = EmptyCell;
    board[7][8] = Yellow;
    QImage image = before.copy();
    ImageCanvas canvas(image);
    DrawMove(canvas, board, Geometry{}, {7, 5}, {7, 8}, ColourMarks::On);

    QImage plainMove = before.copy();
    ImageCanvas plainCanvas(plainMove);
    DrawMove(plainCanvas, board, Geometry{}, {7, 5}, {7, 8}, ColourMarks::Off);
    const QImage want = WithMarks(plainMove, board, [](int r, int c) { return r == 7 && c == 8; });
    EXPECT_EQ(FirstDifference(image, want), "");
}

} // namespace
} // namespace talvo
