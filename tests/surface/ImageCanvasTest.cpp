// The pixel rules of the QImage adapter: corners included, clipping, solid
// replacement, and no diagonal lines.
#include "PixelRules.h"
#include "surface/ImageCanvas.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace talvo {
namespace {

using pixels::FirstDifference;

// The tests paint with Ink and compare with InkPixel, the same colour as a QRgb, so the two must
// change together.
constexpr Rgb Ink{10, 200, 30};
const QRgb InkPixel = qRgb(10, 200, 30);
const QRgb White = qRgb(255, 255, 255);

// A 12 x 10 white image with the pixels for which `inked` holds in Ink.
QImage Expected(const std::function<bool(int x, int y)> &inked)
{
    // A QImage made from a size and a format starts with undefined pixels, so the loop below has
    // to set each one, white ones included.
    QImage image(12, 10, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, inked(x, y) ? InkPixel : White);
    return image;
}

QImage WhiteImage() { return Expected([](int, int) { return false; }); }

// Both ends count on each axis: the box 2, 3, 5, 7 holds 4 x 5 = 20 pixels. The corners must come
// in order, as nothing here swaps them.
bool InBox(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x <= right && y >= top && y <= bottom;
}

struct BoxCase {
    // X1 to Y2 go to the canvas as they stand, in any order and even off the image. The expected
    // box below is written out by hand, ordered and clipped to columns 0 to 11 and rows 0 to 9, so
    // 9, 8, 40, 30 becomes 9, 8, 11, 9.
    const char *Name;
    int X1, Y1, X2, Y2;
    int Left, Top, Right, Bottom; // the visible box the rule gives
};

// Inclusive of both corners in any order; clipped to the image.
const BoxCase BoxCases[] = {
    {"corners in order", 2, 3, 5, 7, 2, 3, 5, 7},
    {"corners swapped", 5, 7, 2, 3, 2, 3, 5, 7},
    {"one corner each way", 5, 3, 2, 7, 2, 3, 5, 7},
    {"one pixel", 4, 4, 4, 4, 4, 4, 4, 4},
    {"two columns", 7, 1, 6, 8, 6, 1, 7, 8},
    {"past the top left", -5, -5, 2, 3, 0, 0, 2, 3},
    {"past the bottom right", 9, 8, 40, 30, 9, 8, 11, 9},
    {"over the whole image", -100000, -100000, 100000, 100000, 0, 0, 11, 9},
};

TEST(ImageCanvas, FillRectCoversBothCornersAndClips)
{
    for (const BoxCase &c : BoxCases) {
        SCOPED_TRACE(c.Name);
        QImage image = WhiteImage();
        ImageCanvas canvas(image);
        canvas.FillRect(c.X1, c.Y1, c.X2, c.Y2, Ink);
        EXPECT_EQ(FirstDifference(image, Expected([&](int x, int y) {
                      return InBox(x, y, c.Left, c.Top, c.Right, c.Bottom);
                  })),
                  "");
    }
}

TEST(ImageCanvas, FillRectWhollyOutsidePaintsNothing)
{
    // Three of these stop or start one pixel off an edge: x 12 follows the last column 11, y 10
    // follows the last row 9, and y -1 lies just above row 0. Clipping that is wrong by one would
    // ink the border.
    const int boxes[][4] = {{-10, -10, -1, -1}, {12, 0, 20, 5}, {0, 10, 11, 10}, {3, -4, 5, -1}};
    for (const auto &b : boxes) {
        QImage image = WhiteImage();
        ImageCanvas canvas(image);
        canvas.FillRect(b[0], b[1], b[2], b[3], Ink);
        EXPECT_EQ(FirstDifference(image, WhiteImage()), "") << b[0] << ", " << b[1];
    }
}

// What a window must show again after painting: the visible box of every
// fill, joined, and nothing for a fill wholly outside.
TEST(ImageCanvas, TakeChangedJoinsTheVisibleBoxesPaintedSinceTheLastCall)
{
    for (const BoxCase &c : BoxCases) {
        SCOPED_TRACE(c.Name);
        QImage image = WhiteImage();
        ImageCanvas canvas(image);
        canvas.FillRect(c.X1, c.Y1, c.X2, c.Y2, Ink);
        // This fill lies wholly outside, so it must not stretch the region reported for the one
        // before.
        canvas.FillRect(-10, -10, -1, -1, Ink);
        EXPECT_EQ(canvas.TakeChanged(),
                  QRegion(QRect(QPoint(c.Left, c.Top), QPoint(c.Right, c.Bottom))));
        EXPECT_TRUE(canvas.TakeChanged().isEmpty()) << "a second call starts afresh";
    }

    // Fills that touch share a box; one a pixel apart gets its own, so two
    // cells of a move are shown again without the cells between them.
    QImage image = WhiteImage();
    ImageCanvas canvas(image);
    // The first line ends at (1, 4) and the second starts at (2, 5), touching only at a corner,
    // yet they share the box (1, 2) to (3, 5). The rectangle starts at x 5, which leaves column 4
    // free, so it stays separate and is reported whole, though only its edges are painted.
    canvas.DrawLine(1, 2, 1, 4, Ink);
    canvas.DrawLine(2, 5, 3, 5, Ink);
    canvas.DrawRect(5, 1, 9, 8, Ink);
    EXPECT_EQ(canvas.TakeChanged(), QRegion(QRect(QPoint(1, 2), QPoint(3, 5))) |
                                        QRegion(QRect(QPoint(5, 1), QPoint(9, 8))));
}

TEST(ImageCanvas, DrawRectPaintsOnlyTheFourEdges)
{
    struct Case {
        const char *Name;
        int X1, Y1, X2, Y2;
    };
    const Case cases[] = {
        {"inside", 2, 2, 7, 6},
        {"swapped", 7, 6, 2, 2},
        {"flat, as the bottom bevel uses it", 3, 5, 9, 5},
        {"upright and flat", 4, 8, 4, 1},
        {"left edge clipped away", -3, 1, 6, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        QImage image = WhiteImage();
        ImageCanvas canvas(image);
        canvas.DrawRect(c.X1, c.Y1, c.X2, c.Y2, Ink);
        // The corners are put in order but not clipped. For the rectangle from x -3, clipping
        // would move the left edge to 0 and wrongly expect ink down that column.
        const int left = std::min(c.X1, c.X2), right = std::max(c.X1, c.X2);
        const int top = std::min(c.Y1, c.Y2), bottom = std::max(c.Y1, c.Y2);
        EXPECT_EQ(FirstDifference(image, Expected([&](int x, int y) {
                      // Being on an edge's row or column is not enough, since those run across the
                      // whole image: with the first case, (0, 2) is on row 2 but outside the box.
                      const bool onEdge = x == left || x == right || y == top || y == bottom;
                      return onEdge && InBox(x, y, left, top, right, bottom);
                  })),
                  "");
    }
}

TEST(ImageCanvas, DrawLinePaintsBothEndPoints)
{
    // A straight line is a box one pixel thick, so BoxCase and InBox serve here too.
    for (const BoxCase &c : {
             BoxCase{"horizontal", 1, 4, 7, 4, 1, 4, 7, 4},
             BoxCase{"vertical, drawn upwards", 3, 8, 3, 2, 3, 2, 3, 8},
             BoxCase{"a single point", 5, 5, 5, 5, 5, 5, 5, 5},
             BoxCase{"clipped at both ends", -3, 6, 20, 6, 0, 6, 11, 6},
         }) {
        SCOPED_TRACE(c.Name);
        QImage image = WhiteImage();
        ImageCanvas canvas(image);
        canvas.DrawLine(c.X1, c.Y1, c.X2, c.Y2, Ink);
        EXPECT_EQ(FirstDifference(image, Expected([&](int x, int y) {
                      return InBox(x, y, c.Left, c.Top, c.Right, c.Bottom);
                  })),
                  "");
    }
}

TEST(ImageCanvas, PrimitivesReplaceWhatLiesUnderneath)
{
    QImage image = WhiteImage();
    ImageCanvas canvas(image);
    // Both fills cover the whole image, so any trace of the first colour, blended or left over,
    // shows up as a difference.
    canvas.FillRect(0, 0, 11, 9, Rgb{200, 100, 50});
    canvas.FillRect(0, 0, 11, 9, Ink);
    EXPECT_EQ(FirstDifference(image, Expected([](int, int) { return true; })), "");
}

TEST(ImageCanvas, ConvertsAnImageOfAnotherFormatBeforePainting)
{
    QImage image(12, 10, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    // The canvas converts the caller's own image, which is why the format is checked on it below.
    // The white around the box must survive the conversion.
    ImageCanvas canvas(image);
    canvas.FillRect(2, 3, 5, 7, Ink);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(FirstDifference(image, Expected([](int x, int y) { return InBox(x, y, 2, 3, 5, 7); })),
              "");
}

#ifndef QT_NO_DEBUG
TEST(ImageCanvasDeathTest, RefusesADiagonalLineLoudly)
{
    // In this style the child process runs the test binary afresh up to the death statement,
    // instead of carrying on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QImage image = WhiteImage();
    ImageCanvas canvas(image);
    EXPECT_DEATH(canvas.DrawLine(1, 1, 6, 4, Ink), "diagonal");
}

TEST(ImageCanvasDeathTest, RefusesAnImageResizedUnderIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QImage image = WhiteImage();
    ImageCanvas canvas(image);
    // The canvas stays bound to this variable, which now holds a 4 x 4 picture, so a fill clipped
    // to the old 12 x 10 size would reach past its pixels.
    image = QImage(4, 4, QImage::Format_RGB32);
    EXPECT_DEATH(canvas.FillRect(0, 0, 11, 9, Ink), "changed its size");
}
#else
TEST(ImageCanvas, DropsADiagonalLineRatherThanDrawSomethingWrong)
{
    QImage image = WhiteImage();
    ImageCanvas canvas(image);
    // Both x and y differ between the ends, so the line is neither horizontal nor vertical, and
    // not even its end points may be inked.
    canvas.DrawLine(1, 1, 6, 4, Ink);
    EXPECT_EQ(FirstDifference(image, WhiteImage()), "");
}
#endif

} // namespace
} // namespace talvo
