// Spans and boxes filled straight into the image's scan lines.
#include "render/ImageCanvas.h"

#include <QImage>
#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace talvo {

// Pixel rules: every primitive includes both of its corner points. A filled
// rectangle from (x1, y1) to (x2, y2) covers |x2 - x1| + 1 columns and
// |y2 - y1| + 1 rows; a line paints both of its end points; an outline is the
// four edge lines of that rectangle. So a cube's face (x0 + 2 .. x0 + S - 2)
// reaches its mitre pixels (x0 + S - k, y0 + S - k) for k >= 2, which no
// bevel line touches, and an empty cell (x0 .. x0 + S) covers its far edge,
// the first row and column of the next cell.

namespace {

QRgb ToPixel(Rgb c) { return qRgb(c.Red, c.Green, c.Blue); }

} // namespace

ImageCanvas::ImageCanvas(QImage &image)
    : m_image(image)
{
    Q_ASSERT(image.format() == QImage::Format_RGB32);
}

void ImageCanvas::FillRect(int x1, int y1, int x2, int y2, Rgb colour)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, m_image.width() - 1);
    y2 = std::min(y2, m_image.height() - 1);
    if (x1 > x2 || y1 > y2)
        return;
    const QRgb pixel = ToPixel(colour);
    for (int y = y1; y <= y2; ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        std::fill(line + x1, line + x2 + 1, pixel);
    }
}

void ImageCanvas::DrawRect(int x1, int y1, int x2, int y2, Rgb colour)
{
    FillRect(x1, y1, x2, y1, colour);
    FillRect(x1, y2, x2, y2, colour);
    FillRect(x1, y1, x1, y2, colour);
    FillRect(x2, y1, x2, y2, colour);
}

void ImageCanvas::DrawLine(int x1, int y1, int x2, int y2, Rgb colour)
{
    Q_ASSERT_X(x1 == x2 || y1 == y2, "ImageCanvas::DrawLine", "diagonal lines are not drawn");
    if (x1 == x2 || y1 == y2)
        FillRect(x1, y1, x2, y2, colour);
}

} // namespace talvo
