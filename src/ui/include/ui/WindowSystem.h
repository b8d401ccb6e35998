// The application object and with it the window system, or one line and
// status 1 when no window can be opened.
#pragma once

#include <QApplication>

#include <memory>

namespace talvo {

// Qt ends a program that finds no usable platform (no display, an unknown
// QT_QPA_PLATFORM) with an abort. Instead this prints
// "talvo: cannot open a window: REASON" on standard error and ends the
// program with status 1. What Qt reports while it starts is passed on once
// the window system is there.
std::unique_ptr<QApplication> OpenWindowSystem(int &argc, char **argv);

} // namespace talvo
