// Paints in twips onto a canvas in pixels, for pictures laid out in twips.
#pragma once

#include "render/BoxCanvas.h"

namespace talvo {

// Every device pixel takes the colour that the twip at its centre would have
// (twip 15 p + 7 for pixel p): the picture is the one drawn in twips, sampled
// once per pixel. A one-twip line therefore shows only where it crosses a
// pixel centre, and a frame of many one-twip steps keeps its shape: a bevel of
// 52 steps becomes three or four pixels with a clean mitre at its corners.
// Primitives include both corner points, as on the pixel canvas.
class TwipCanvas final : public BoxCanvas {
public:
    // The pixel canvas must outlive this one.
    explicit TwipCanvas(Canvas &pixels);

    void FillRect(int x1, int y1, int x2, int y2, Rgb colour) override;

private:
    Canvas &m_pixels;
};

} // namespace talvo
