// Windows whose picture is drawn once show it again by copying it.
#pragma once

class QImage;
class QPaintEvent;
class QWidget;

namespace talvo {

// Copies the exposed part of a stored picture onto the widget, one image
// pixel per logical pixel, so presses and cells agree. On a high-DPI screen
// each pixel is repeated rather than blurred into its neighbours. Whatever
// lies beyond the picture is left to the widget's background.
void PaintExposed(QWidget &widget, const QPaintEvent &event, const QImage &picture);

} // namespace talvo
