// Sizes a top-level window by its outer size, frame included, and centres it.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace talvo {

// The frame of a window is known only once the window system has framed it,
// which may be after it was first shown. Until then the window is sized as
// if it had no frame; the first time a frame is reported, the window is
// sized and centred once more so that the frame itself measures the outer
// size. Without a window manager there is no frame and the client area gets
// the whole outer size.
class OuterSize final : public QObject {
public:
    // area gives the rectangle to centre the window's frame over.
    OuterSize(QWidget &window, QSize outer, QSize minimumClient, std::function<QRect()> area);

    // Sizes and centres the window with the frame as now known.
    void Place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins FrameMargins() const;

    QWidget &m_window;
    QSize m_outer;
    QSize m_minimumClient;
    std::function<QRect()> m_area;
    bool m_framed = false;
};

} // namespace talvo
