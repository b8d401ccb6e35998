// The keyboard's marks on the QImage adapter: they stay inside their cell's
// own pixels, and they show on an empty cell and on every cube colour.
#include "game/Geometry.h"
#include "render/BoardPainter.h"
#include "render/CubePainter.h"
#include "render/CursorPainter.h"
#include "surface/BoardSurface.h"
#include "surface/ImageCanvas.h"

#include <gtest/gtest.h>

#include <array>

namespace talvo {
namespace {

// Each cell kind the board shows, painted where it stands, then the cursor
// and the mark drawn over a copy.
struct Painted {
    QImage Before;
    QImage After;
    QRect Cell; // the cell's own pixels, without the far edge
};

Painted PaintOver(char code, BoardCell cell)
{
    const Geometry g;
    BoardSurface surface;
    Board board = ClearedBoard();
    board[cell.Row][cell.Col] = code;
    DrawBoard(surface.canvas(), board, g);
    Painted painted{surface.image().copy(), surface.image().copy(),
                    QRect(g.CellLeft(cell.Col), g.CellTop(cell.Row), g.CellSize, g.CellSize)};
    ImageCanvas canvas(painted.After);
    DrawSelectionMark(canvas, g, cell);
    DrawCursor(canvas, g, cell);
    return painted;
}

TEST(CursorPixels, TheCursorAndTheMarkStayInsideTheirCell)
{
    // The middle of the board, and the corners where row 5 is cut off at
    // the top and column 20 reaches the picture's right edge.
    for (const BoardCell cell : {BoardCell{10, 12}, BoardCell{5, 4}, BoardCell{15, 20}}) {
        const Painted p = PaintOver(Red, cell);
        int changed = 0;
        for (int y = 0; y < p.Before.height(); ++y) {
            for (int x = 0; x < p.Before.width(); ++x) {
                if (p.Before.pixel(x, y) == p.After.pixel(x, y))
                    continue;
                ++changed;
                ASSERT_TRUE(p.Cell.contains(x, y)) << "(" << x << ", " << y << ") for cell ("
                                                   << cell.Row << ", " << cell.Col << ")";
            }
        }
        EXPECT_GT(changed, 0);
    }
}

// On every cell kind at least one whole frame of the cursor changes every
// pixel it covers, and the mark changes the cell's middle.
TEST(CursorPixels, TheCursorAndTheMarkShowOnEveryCell)
{
    const std::array<char, 6> codes{EmptyCell, Red, Green, Blue, Yellow, Purple};
    for (const char code : codes) {
        const Painted p = PaintOver(code, {10, 12});
        const auto wholeFrameShows = [&p](int k) {
            const QRect frame = p.Cell.adjusted(k, k, -k, -k);
            for (int x = frame.left(); x <= frame.right(); ++x)
                for (const int y : {frame.top(), frame.bottom()})
                    if (p.Before.pixel(x, y) == p.After.pixel(x, y))
                        return false;
            for (int y = frame.top(); y <= frame.bottom(); ++y)
                for (const int x : {frame.left(), frame.right()})
                    if (p.Before.pixel(x, y) == p.After.pixel(x, y))
                        return false;
            return true;
        };
        EXPECT_TRUE(wholeFrameShows(0) || wholeFrameShows(1) || wholeFrameShows(2) ||
                    wholeFrameShows(3))
            << "the cursor hides on '" << code << "'";
        const QPoint middle = p.Cell.topLeft() + QPoint(14, 14);
        EXPECT_NE(p.Before.pixel(middle), p.After.pixel(middle)) << "no mark on '" << code << "'";
    }
}

} // namespace
} // namespace talvo
