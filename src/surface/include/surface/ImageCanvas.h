// The drawing primitives written straight into the scan lines of a QImage.
#pragma once

#include "render/BoxCanvas.h"

#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <limits>

class QImage;

namespace talvo {

class ImageCanvas final : public BoxCanvas {
public:
    // The image must outlive the canvas and keep its size while the canvas
    // paints on it. It is painted in QImage::Format_RGB32 and converted to
    // that format first if need be.
    explicit ImageCanvas(QImage &image);

    void FillRect(int x1, int y1, int x2, int y2, Rgb colour) override;

    // The smallest rectangle that holds every pixel painted since the last
    // call (empty when none was); the next call starts afresh.
    QRect TakeChanged();

private:
    // Four plain bounds, cheaper to widen on every fill than a QRect; empty
    // while Left > Right.
    struct ChangedBox {
        int Left = std::numeric_limits<int>::max();
        int Top = std::numeric_limits<int>::max();
        int Right = std::numeric_limits<int>::min();
        int Bottom = std::numeric_limits<int>::min();
        void Add(int x1, int y1, int x2, int y2)
        {
            Left = std::min(Left, x1);
            Top = std::min(Top, y1);
            Right = std::max(Right, x2);
            Bottom = std::max(Bottom, y2);
        }
    };

    QImage &m_image;
    ChangedBox m_changed;
    // Read once: a board redraw issues thousands of primitives, and asking
    // the image for its geometry each time costs as much as the small spans.
    int m_width;
    int m_height;
    qsizetype m_stride;
};

} // namespace talvo
