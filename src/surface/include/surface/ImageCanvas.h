// The drawing primitives written straight into the scan lines of a QImage.
#pragma once

#include "render/BoxCanvas.h"

#include <QRegion>
#include <QtGlobal>

#include <algorithm>
#include <array>

class QImage;

namespace talvo {

class ImageCanvas final : public BoxCanvas {
public:
    // The image must outlive the canvas and keep its size while the canvas
    // paints on it. It is painted in QImage::Format_RGB32 and converted to
    // that format first if need be.
    explicit ImageCanvas(QImage &image);

    void FillRect(int x1, int y1, int x2, int y2, Rgb colour) override;

    // Every pixel painted since the last call (empty when none was), as a
    // few boxes: fills that overlap or touch share one, so the two cells of
    // a move come out as two boxes and a whole board as one. The next call
    // starts afresh.
    QRegion TakeChanged();

private:
    // Four plain bounds, cheaper to test and widen on every fill than a
    // QRect or a QRegion.
    struct ChangedBox {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
        bool Touches(int x1, int y1, int x2, int y2) const
        {
            return x1 <= Right + 1 && x2 >= Left - 1 && y1 <= Bottom + 1 && y2 >= Top - 1;
        }
        void Add(int x1, int y1, int x2, int y2)
        {
            Left = std::min(Left, x1);
            Top = std::min(Top, y1);
            Right = std::max(Right, x2);
            Bottom = std::max(Bottom, y2);
        }
    };
    void NoteChanged(int x1, int y1, int x2, int y2);

    // More boxes than a move needs; past them, fills widen the last one.
    static constexpr int MaxChangedBoxes = 4;
    QImage &m_image;
    std::array<ChangedBox, MaxChangedBoxes> m_changed{};
    int m_changedCount = 0;
    // Read once: a board redraw issues thousands of primitives, and asking
    // the image for its geometry each time costs as much as the small spans.
    int m_width;
    int m_height;
    qsizetype m_stride;
};

} // namespace talvo
