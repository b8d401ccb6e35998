// The off-screen picture of the playing area, cleared to white once.
#include "surface/BoardSurface.h"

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

} // namespace talvo
