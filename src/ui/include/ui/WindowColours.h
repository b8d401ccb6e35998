// A window's background and text colours: the desktop's colours for a
// window's content (Qt's Base and Text roles), as the help page and the
// board-file dialogs show them, or the white and black of the game's own
// windows whatever the desktop's colours are.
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

// White background, black text. Filling the background is left to the
// caller: a top-level window is filled anyway.
inline void UseWhiteColours(QWidget &window)
{
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(white);
}

} // namespace talvo
