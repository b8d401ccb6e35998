// The off-screen picture of the playing area, cleared to white once.
#include "surface/BoardSurface.h"

#include <QPainter>

#include <utility>

namespace talvo {

// Keeps the picture and tracks its changes from three sources: clearing, putting pixels back and
// the canvas. TakeChanged joins them and resets each.
BoardSurface::BoardSurface()
    : m_image(Width, Height, QImage::Format_RGB32)
    , m_canvas(m_image)
{
    Clear();
}

void BoardSurface::Clear()
{
    m_image.fill(Qt::white);
    m_cleared = m_image.rect();
}

QRegion BoardSurface::TakeChanged()
{
    return QRegion(std::exchange(m_cleared, QRect())) | QRegion(std::exchange(m_put, QRect())) |
           m_canvas.TakeChanged();
}

void BoardSurface::PutPixels(const QImage &pixels, QPoint at)
{
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, pixels);
    // United as one rectangle, so two distant puts also report the area between them.
    m_put |= QRect(at, pixels.size()) & m_image.rect();
}

} // namespace talvo
