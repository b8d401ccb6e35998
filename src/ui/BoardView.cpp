// Copies the board's picture to the screen pixel for pixel and turns mouse
// presses into positions for the game.
#include "ui/BoardView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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
    // One image pixel per logical pixel, so presses and cells agree. On a
    // high-DPI screen each pixel is repeated rather than blurred into the
    // bevels next to it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect exposed = event->rect() & m_image.rect();
    if (!exposed.isEmpty())
        painter.drawImage(exposed.topLeft(), m_image, exposed);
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
