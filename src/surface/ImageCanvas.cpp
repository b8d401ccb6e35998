// Spans and boxes filled straight into the image's scan lines.
#include "surface/ImageCanvas.h"

#include <QImage>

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

// Four pixels at a time, the last four overlapping the ones before them so
// that no pixel-by-pixel tail is left: blocks of a fixed size are what the
// compiler turns into vector stores at ordinary optimisation levels.
void FillBlock(QRgb *block, QRgb pixel)
{
    for (int j = 0; j < 4; ++j)
        block[j] = pixel;
}

void FillSpan(QRgb *span, int count, QRgb pixel)
{
    if (count < 4) {
        for (int i = 0; i < count; ++i)
            span[i] = pixel;
        return;
    }
    for (int i = 0; i + 4 < count; i += 4)
        FillBlock(span + i, pixel);
    FillBlock(span + count - 4, pixel);
}

} // namespace

ImageCanvas::ImageCanvas(QImage &image)
    : m_image(image)
{
    // The fills write whole 32-bit pixels into the scan lines; an image of
    // any other layout would be written past its rows.
    if (m_image.format() != QImage::Format_RGB32)
        m_image.convertTo(QImage::Format_RGB32);
    m_width = m_image.width();
    m_height = m_image.height();
    m_stride = m_image.bytesPerLine();
}

void ImageCanvas::FillRect(int x1, int y1, int x2, int y2, Rgb colour)
{
    Q_ASSERT_X(m_image.width() == m_width && m_image.height() == m_height &&
                   m_image.format() == QImage::Format_RGB32,
               "ImageCanvas::FillRect", "the image changed its size or format under the canvas");
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, m_width - 1);
    y2 = std::min(y2, m_height - 1);
    if (x1 > x2 || y1 > y2)
        return;
    NoteChanged(x1, y1, x2, y2);
    const QRgb pixel = ToPixel(colour);
    // bits() once per primitive: it detaches the image if it is shared.
    uchar *line = m_image.bits() + y1 * m_stride + x1 * qsizetype{sizeof(QRgb)};
    const int count = x2 - x1 + 1;
    if (count == 1) {
        // A vertical line: one pixel a row, with nothing to decide per row.
        for (int y = y1; y <= y2; ++y, line += m_stride)
            *reinterpret_cast<QRgb *>(line) = pixel;
        return;
    }
    for (int y = y1; y <= y2; ++y, line += m_stride)
        FillSpan(reinterpret_cast<QRgb *>(line), count, pixel);
}

void ImageCanvas::NoteChanged(int x1, int y1, int x2, int y2)
{
    for (int i = 0; i < m_changedCount; ++i) {
        if (m_changed[i].Touches(x1, y1, x2, y2)) {
            m_changed[i].Add(x1, y1, x2, y2);
            return;
        }
    }
    if (m_changedCount < MaxChangedBoxes)
        m_changed[m_changedCount++] = ChangedBox{x1, y1, x2, y2};
    else
        m_changed[MaxChangedBoxes - 1].Add(x1, y1, x2, y2);
}

QRegion ImageCanvas::TakeChanged()
{
    QRegion changed;
    for (int i = 0; i < m_changedCount; ++i) {
        const ChangedBox &box = m_changed[i];
        changed += QRect(QPoint(box.Left, box.Top), QPoint(box.Right, box.Bottom));
    }
    m_changedCount = 0;
    return changed;
}

} // namespace talvo
