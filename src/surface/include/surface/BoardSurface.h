// The persistent picture of the main window's playing area: painted by the
// board painters, copied to the screen by the window whenever it is exposed.
#pragma once

#include "surface/ImageCanvas.h"

#include <QImage>

namespace talvo {

class BoardSurface {
public:
    // Client-area pixels x 0..493, y 0..449: everything the painters can show.
    static constexpr int Width = 494;
    static constexpr int Height = 450;

    BoardSurface();
    // The canvas paints into m_image by reference, so the pair stays in place.
    BoardSurface(const BoardSurface &) = delete;
    BoardSurface &operator=(const BoardSurface &) = delete;

    // Clears the whole picture to white, as the start-up sequence does once.
    void Clear();

    Canvas &canvas() { return m_canvas; }
    const QImage &image() const { return m_image; }

    // What the clearing, the painters and PutPixels changed since the last
    // call, for the window to show again: every changed pixel, in a few boxes.
    QRegion TakeChanged();

    // Puts saved pixels back exactly, for a picture shown only for a while.
    void PutPixels(const QImage &pixels, QPoint at);

private:
    QImage m_image;
    ImageCanvas m_canvas;
    QRect m_cleared;
    QRect m_put;
};

} // namespace talvo
