// The drawing primitives written straight into the scan lines of a QImage.
#pragma once

#include "render/BoxCanvas.h"

#include <QtGlobal>

class QImage;

namespace talvo {

class ImageCanvas final : public BoxCanvas {
public:
    // The image must outlive the canvas and keep its size while the canvas
    // paints on it. It is painted in QImage::Format_RGB32 and converted to
    // that format first if need be.
    explicit ImageCanvas(QImage &image);

    void FillRect(int x1, int y1, int x2, int y2, Rgb colour) override;

private:
    QImage &m_image;
    // Read once: a board redraw issues thousands of primitives, and asking
    // the image for its geometry each time costs as much as the small spans.
    int m_width;
    int m_height;
    qsizetype m_stride;
};

} // namespace talvo
