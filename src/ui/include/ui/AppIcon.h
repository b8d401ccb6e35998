// The program's icons: the main window's and the Solved window's own.
#pragma once

#include <QIcon>

namespace talvo {

QIcon AppIcon();
QIcon SolvedIcon();

} // namespace talvo
