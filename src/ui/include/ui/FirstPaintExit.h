// The start-up benchmark's stopwatch: with TALVO_EXIT_AFTER_FIRST_PAINT=1 in
// the environment, a watched widget's first paint ends the program.
#pragma once

#include <QObject>

class QWidget;

namespace talvo {

class FirstPaintExit final : public QObject {
public:
    // Watches the widget if TALVO_EXIT_AFTER_FIRST_PAINT is "1"; for any other
    // value, or none, does nothing. Once the widget's first paint has reached
    // the window system, prints "first-paint <microseconds since the epoch>"
    // on standard output and quits the event loop.
    static void Watch(QWidget &widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FirstPaintExit(QWidget &widget);
    void Report();

    bool m_painted = false;
};

} // namespace talvo
