// The persistent picture: its size, its white start and its Clear.
#include "surface/BoardSurface.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

bool AllWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

TEST(BoardSurface, HoldsTheWholePlayingAreaInWhiteUntilPaintedAndAfterClear)
{
    BoardSurface surface;
    // The playing area reaches x 493 and y 449.
    EXPECT_EQ(surface.image().size(), QSize(494, 450));
    EXPECT_EQ(surface.image().format(), QImage::Format_RGB32);
    EXPECT_TRUE(AllWhite(surface.image()));

    surface.canvas().FillRect(-10, -20, 493, 449, Rgb{0, 0, 0});
    EXPECT_EQ(surface.image().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(surface.image().pixel(493, 449), qRgb(0, 0, 0));
    surface.Clear();
    EXPECT_TRUE(AllWhite(surface.image()));
}

// The clearing counts as a change of the whole picture, once; the painters'
// changes follow.
TEST(BoardSurface, TakeChangedReportsTheClearThenWhatWasPaintedSince)
{
    BoardSurface surface;
    EXPECT_EQ(surface.TakeChanged(), QRegion(surface.image().rect()));
    EXPECT_TRUE(surface.TakeChanged().isEmpty());

    surface.canvas().FillRect(10, 20, 30, 40, Rgb{0, 0, 0});
    surface.canvas().FillRect(480, 440, 600, 600, Rgb{0, 0, 0});
    EXPECT_EQ(surface.TakeChanged(), QRegion(QRect(QPoint(10, 20), QPoint(30, 40))) |
                                         QRegion(QRect(QPoint(480, 440), QPoint(493, 449))));

    surface.canvas().FillRect(10, 20, 30, 40, Rgb{0, 0, 0});
    surface.Clear();
    EXPECT_EQ(surface.TakeChanged(), QRegion(surface.image().rect()));
}

} // namespace
} // namespace talvo
