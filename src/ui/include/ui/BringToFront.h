// Showing a modeless window: shown if hidden, raised and made active, also
// when it is open already.
#pragma once

#include <QWidget>

namespace talvo {

inline void BringToFront(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace talvo
