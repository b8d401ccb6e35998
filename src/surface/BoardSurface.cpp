// The off-screen picture of the playing area, cleared to white once.
#include "surface/BoardSurface.h"

#include <QPainter>

namespace talvo {

BoardSurface::BoardSurface()
    : m_image(Width, Height, QImage::Format_RGB32)
    , m_canvas(m_image)
{
    Clear();
}

void BoardSurface::Clear()
{
    m_image.fill(Qt::white);
}

QImage BoardSurface::Pixels(const QRect &rect) const
{
    return m_image.copy(rect);
}

void BoardSurface::PutPixels(const QImage &pixels, QPoint at)
{
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, pixels);
}

} // namespace talvo
