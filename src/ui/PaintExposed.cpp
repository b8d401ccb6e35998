// The one paint handler of the windows that show a stored picture.
#include "ui/PaintExposed.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace talvo {

void PaintExposed(QWidget &widget, const QPaintEvent &event, const QImage &picture)
{
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect exposed = event.rect() & picture.rect();
    if (!exposed.isEmpty())
        painter.drawImage(exposed.topLeft(), picture, exposed);
}

} // namespace talvo
