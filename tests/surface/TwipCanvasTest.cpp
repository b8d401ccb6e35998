// Twips sampled at pixel centres: a picture painted in twips through the
// adapter equals the same picture painted at one pixel per twip and then
// read at every pixel's centre twip.
#include "game/Board.h"
#include "render/CubePainter.h"
#include "render/TwipCanvas.h"
#include "surface/ImageCanvas.h"

#include <QImage>

#include <gtest/gtest.h>

#include <tuple>

namespace talvo {
namespace {

constexpr QRgb Paper = 0xff405060;

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

// Paints into pixels through the adapter, and into a twip-resolution
// reference, and compares every pixel with the reference at its centre twip.
template <typename Paint>
::testing::AssertionResult SamplesTheTwipPicture(Paint paint, int pixelsWide, int pixelsHigh)
{
    QImage pixels = Blank(pixelsWide, pixelsHigh);
    ImageCanvas pixelCanvas(pixels);
    TwipCanvas twips(pixelCanvas);
    paint(twips, 0);

    // The reference is shifted by 600 twips so that negative twips exist.
    constexpr int Shift = 600;
    QImage reference = Blank(pixelsWide * 15 + Shift, pixelsHigh * 15 + Shift);
    ImageCanvas referenceCanvas(reference);
    paint(referenceCanvas, Shift);

    for (int y = 0; y < pixelsHigh; ++y)
        for (int x = 0; x < pixelsWide; ++x)
            if (pixels.pixel(x, y) != reference.pixel(15 * x + 7 + Shift, 15 * y + 7 + Shift))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

TEST(TwipCanvasTest, CubesAreTheirTwipPictureSampledAtPixelCentres)
{
    // Cells at the help window's grid offsets, one partly left of and above
    // the origin, with neighbours so that bevels meet.
    const auto cubes = [](Canvas &canvas, int shift) {
        for (const auto &[x0, y0, code] : {std::tuple{606, 606, Red}, std::tuple{1206, 606, Green},
                                          std::tuple{606, 1206, Blue},
                                          std::tuple{-294, -294, Green}})
            PaintCube(canvas, x0 + shift, y0 + shift, 600, 52, code);
    };
    EXPECT_TRUE(SamplesTheTwipPicture(cubes, 130, 130));
}

TEST(TwipCanvasTest, PrimitivesIncludeBothCornersAndVanishBetweenCentres)
{
    const auto primitives = [](Canvas &canvas, int s) {
        canvas.FillRect(30 + s, 37 + s, 7 + s, 82 + s, {255, 0, 0});  // corners in any order
        canvas.DrawRect(97 + s, 97 + s, 187 + s, 157 + s, {0, 255, 0});
        canvas.DrawLine(8 + s, 200 + s, 21 + s, 200 + s, {0, 0, 255}); // between two centres
        canvas.DrawLine(-23 + s, 232 + s, 52 + s, 232 + s, {0, 0, 255});
        canvas.DrawLine(202 + s, -8 + s, 202 + s, 300 + s, {255, 255, 0});
    };
    EXPECT_TRUE(SamplesTheTwipPicture(primitives, 20, 20));

    QImage pixels = Blank(4, 4);
    ImageCanvas pixelCanvas(pixels);
    TwipCanvas twips(pixelCanvas);
    twips.FillRect(7, 7, 7, 7, {255, 255, 255});
    EXPECT_EQ(pixels.pixel(0, 0), qRgb(255, 255, 255)); // a single centre twip
    twips.FillRect(8, 8, 21, 21, {255, 255, 255});
    EXPECT_EQ(pixels, [] {
        QImage one = Blank(4, 4);
        one.setPixel(0, 0, qRgb(255, 255, 255));
        return one;
    }()); // no centre inside: nothing painted
}

} // namespace
} // namespace talvo
