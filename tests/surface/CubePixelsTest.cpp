// How one painted cube looks on the image, pixel for pixel, at the board's
// scale and at the help window's.
#include "PixelRules.h"
#include "render/CubePainter.h"
#include "surface/ImageCanvas.h"

#include <gtest/gtest.h>

#include <utility>

namespace talvo {
namespace {

using namespace pixels;

TEST(CubePixels, EveryPixelShowsTheEdgeItIsNearestOrTheFace)
{
    struct Case {
        int Size, Bevel;
        char Code;
    };
    for (const Case &c : {Case{29, 5, 'R'}, Case{29, 5, 'P'}, Case{600, 52, 'B'}}) {
        SCOPED_TRACE(c.Size);
        // The cell at (3, 4) with a margin of background all round it.
        const int x0 = 3, y0 = 4;
        QImage image = PatternedImage(c.Size + 8, c.Size + 9);
        QImage want = image.copy();
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                if (auto p = CubePixel(c.Size, c.Bevel, c.Code, x - x0, y - y0))
                    want.setPixel(x, y, *p);
        ImageCanvas canvas(image);
        PaintCube(canvas, x0, y0, c.Size, c.Bevel, c.Code);
        EXPECT_EQ(FirstDifference(image, want), "");
    }
}

// The rule above spelled out at the spots that matter on a board cube.
TEST(CubePixels, BoardCubeKeepsSeamAndOuterCornersAndShowsFaceOnTheMitres)
{
    QImage image = PatternedImage(40, 40);
    const QImage before = image.copy();
    ImageCanvas canvas(image);
    PaintCube(canvas, 0, 0, 29, 5, 'G');
    const QRgb face = qRgb(0, 194, 0), light = qRgb(0, 255, 0), dark = qRgb(0, 128, 0);

    for (int i = 0; i <= 29; ++i) {
        EXPECT_EQ(image.pixel(i, 0), before.pixel(i, 0)) << "seam row at x " << i;
        EXPECT_EQ(image.pixel(0, i), before.pixel(0, i)) << "seam column at y " << i;
        EXPECT_EQ(image.pixel(i, 29), before.pixel(i, 29)) << "next cell's seam at x " << i;
        EXPECT_EQ(image.pixel(29, i), before.pixel(29, i)) << "next cell's seam at y " << i;
    }
    for (auto [x, y] : {std::pair{1, 1}, {28, 1}, {1, 28}, {28, 28}})
        EXPECT_EQ(image.pixel(x, y), before.pixel(x, y)) << "corner " << x << ", " << y;
    for (int k = 2; k <= 5; ++k)
        for (auto [x, y] : {std::pair{k, k}, {29 - k, k}, {k, 29 - k}, {29 - k, 29 - k}})
            EXPECT_EQ(image.pixel(x, y), face) << "mitre " << x << ", " << y;
    EXPECT_EQ(image.pixel(14, 1), light);  // top
    EXPECT_EQ(image.pixel(28, 14), light); // right
    EXPECT_EQ(image.pixel(1, 14), dark);   // left
    EXPECT_EQ(image.pixel(14, 28), dark);  // bottom
    EXPECT_EQ(image.pixel(14, 6), face);   // just inside the bevel
}

} // namespace
} // namespace talvo
