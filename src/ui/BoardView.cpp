// Copies the board's picture to the screen pixel for pixel and turns mouse
// presses into positions for the game.
#include "ui/BoardView.h"

#include "ui/PaintExposed.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>

namespace talvo {

BoardView::BoardView(const QImage &image, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
{
    // Whatever lies beyond the picture (a window made larger) is the
    // window's white background.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // The picture never moves or scales with the window, so a resize
    // needs no repaint of what is already on screen.
    setAttribute(Qt::WA_StaticContents);
}

QSize BoardView::sizeHint() const
{
    return m_image.size();
}

void BoardView::paintEvent(QPaintEvent *event)
{
    PaintExposed(*this, *event, m_image);
}

void BoardView::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT Pressed(event->position());
}

// The second press of a double click is a press like any other.
void BoardView::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_EMIT Pressed(event->position());
}

} // namespace talvo
