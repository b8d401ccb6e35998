// The off-screen picture of the playing area, cleared to white once.
#include "surface/BoardSurface.h"

#include <utility>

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
    m_cleared = m_image.rect();
}

QRegion BoardSurface::TakeChanged()
{
    return QRegion(std::exchange(m_cleared, QRect())) | m_canvas.TakeChanged();
}

} // namespace talvo
