// Twips sampled at pixel centres.
#include "render/TwipCanvas.h"

#include "render/TwipsPerPixel.h"


#include <utility>

namespace talvo {

namespace {

constexpr int CentreOffset = TwipsPerPixel / 2;

// Rounds towards minus infinity, also for twips left of or above the origin.
int FloorDiv(int n, int d)
{
    return n / d - (n % d != 0 && n < 0 ? 1 : 0);
}

// The pixels whose centre twips lie in [first, last]; empty when first > last.
struct PixelSpan {
    int First;
    int Last;
    bool Empty() const { return First > Last; }
};

PixelSpan PixelsOf(int first, int last)
{
    if (first > last)
        std::swap(first, last);
    return {-FloorDiv(CentreOffset - first, TwipsPerPixel),
            FloorDiv(last - CentreOffset, TwipsPerPixel)};
}

} // namespace

TwipCanvas::TwipCanvas(Canvas &pixels)
    : m_pixels(pixels)
{
}

void TwipCanvas::FillRect(int x1, int y1, int x2, int y2, Rgb colour)
{
    const PixelSpan xs = PixelsOf(x1, x2);
    const PixelSpan ys = PixelsOf(y1, y2);
    if (!xs.Empty() && !ys.Empty())
        m_pixels.FillRect(xs.First, ys.First, xs.Last, ys.Last, colour);
}

} // namespace talvo
