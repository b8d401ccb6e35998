// Dialogs open where they were designed: their frame's top-left corner at a
// fixed place on the screen.
#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace talvo {

// The rectangle for OuterSize to centre a frame of size outer over so that
// the frame's corner lands exactly on designedAt: one pixel larger than the
// frame, since a rectangle's centre rounds down.
inline QRect DesignedPlace(const QWidget &window, QPoint designedAt, QSize outer)
{
    const QRect screenArea = window.screen() ? window.screen()->geometry() : QRect();
    return {screenArea.topLeft() + designedAt, outer + QSize(1, 1)};
}

} // namespace talvo
