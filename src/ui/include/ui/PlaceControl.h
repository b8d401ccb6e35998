// Every control of a dialog gets its name and its place the same way.
#pragma once

#include <QRect>
#include <QString>

namespace talvo {

// Names the control as the window's design does (tests find it by that
// name) and puts it at its place in the client area.
template <typename Control>
Control *PlaceControl(Control *control, const char *name, const QRect &place)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

} // namespace talvo
