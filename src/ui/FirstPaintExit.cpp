// Ends the program after the first paint, for timing the start-up from
// outside with the same signal for the game and for a reference window.
#include "ui/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace talvo {

void FirstPaintExit::Watch(QWidget &widget)
{
    if (qEnvironmentVariable("TALVO_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1"))
        new FirstPaintExit(widget); // owned by the widget
}

FirstPaintExit::FirstPaintExit(QWidget &widget)
    : QObject(&widget)
{
    widget.installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the paint event before the widget paints; the queued
    // call runs once the event loop is back, after the backing store has
    // handed the painted window to the window system.
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        QMetaObject::invokeMethod(this, &FirstPaintExit::Report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintExit::Report()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::printf("first-paint %lld\n", micros);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace talvo
