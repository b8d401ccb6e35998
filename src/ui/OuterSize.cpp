// Outer sizes: the client area is the outer size less the reported frame.
#include "ui/OuterSize.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace talvo {

// The window owns this object as its QObject parent. The area is kept as a function and asked
// again at each Place(), so it can follow an owner that has moved.
OuterSize::OuterSize(QWidget &window, QSize outer, QSize minimumClient,
                     std::function<QRect()> area)
    : QObject(&window)
    , m_window(window)
    , m_outer(outer)
    , m_minimumClient(minimumClient)
    , m_area(std::move(area))
{
    m_window.installEventFilter(this);
}

QMargins OuterSize::FrameMargins() const
{
    const QRect frame = m_window.frameGeometry();
    const QRect client = m_window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void OuterSize::Place()
{
    const QMargins frame = FrameMargins();
    // An outer size of 300 by 200 with margins of 4, 24, 4 and 4 leaves a client of 292 by 172.
    // Before there is a frame the margins are zero and the client takes the whole outer size.
    const QSize client = m_outer.shrunkBy(frame).expandedTo(m_minimumClient);
    m_window.resize(client);
    // Counted again from the client, since the minimum may have made it larger than the outer size
    // allows.
    const QSize outer = client.grownBy(frame);
    const QPoint centre = m_area().center();
    // For a top-level window, move() places the frame's corner.
    m_window.move(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
}

bool OuterSize::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool mayHaveFramed = type == QEvent::Move || type == QEvent::Resize ||
                               type == QEvent::Show || type == QEvent::WindowActivate;
    // The first event that finds a real frame repeats the placing, once only, so later moves by
    // the player stand. The flag is set before Place(), whose resize and move send events back
    // into this filter.
    if (watched == &m_window && mayHaveFramed && !m_framed && !FrameMargins().isNull()) {
        m_framed = true;
        Place();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace talvo
