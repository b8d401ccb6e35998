// The desktop's colours for a window's content (Qt's Base and Text roles)
// as a dialog's background and text, as the board-file dialogs show them.
#pragma once

#include <QPalette>
#include <QWidget>

namespace talvo {

inline void UseWindowColours(QWidget &dialog)
{
    QPalette colours = dialog.palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Text));
    dialog.setPalette(colours);
    dialog.setAutoFillBackground(true);
}

} // namespace talvo
