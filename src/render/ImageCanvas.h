// The drawing primitives written straight into the scan lines of a QImage.
#pragma once

#include "render/Canvas.h"

class QImage;

namespace talvo {

class ImageCanvas final : public Canvas {
public:
    // The image must be in QImage::Format_RGB32 and outlive the canvas.
    explicit ImageCanvas(QImage &image);

    void FillRect(int x1, int y1, int x2, int y2, Rgb colour) override;
    void DrawRect(int x1, int y1, int x2, int y2, Rgb colour) override;
    void DrawLine(int x1, int y1, int x2, int y2, Rgb colour) override;

private:
    QImage &m_image;
};

} // namespace talvo
