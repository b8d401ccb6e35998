// The desktop's colours for a window's content (Qt's Base and Text roles)
// as a window's background and text, as the help page and the board-file
// dialogs show them.
#pragma once

#include <QPalette>
#include <QWidget>

namespace talvo {

inline void UseWindowColours(QWidget &window)
{
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
    window.setPalette(colours);
    window.setAutoFillBackground(true);
}

} // namespace talvo
