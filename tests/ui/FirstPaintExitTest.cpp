// The start-up benchmark's signal: asked for, a widget's first paint prints
// one line and ends the event loop; not asked for, nothing happens.
#include "ui/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

namespace talvo {
namespace {

void SetRequest(const std::optional<QByteArray> &value)
{
    if (value)
        qputenv("TALVO_EXIT_AFTER_FIRST_PAINT", *value);
    else
        qunsetenv("TALVO_EXIT_AFTER_FIRST_PAINT");
}

// Paints the widget twice over and returns what went to standard output.
std::string OutputOfTwoPaints(QWidget &widget)
{
    testing::internal::CaptureStdout();
    widget.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QCoreApplication::processEvents();
    widget.repaint();
    QCoreApplication::processEvents();
    return testing::internal::GetCapturedStdout();
}

TEST(FirstPaintExitTest, FirstPaintPrintsItsTimeOnceAndEndsTheEventLoop)
{
    SetRequest("1");
    QWidget widget;
    FirstPaintExit::Watch(widget);

    testing::internal::CaptureStdout();
    widget.show();
    QEventLoop loop;
    // A watchdog so that a watcher that never fires fails instead of hanging.
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    const int code = loop.exec();
    widget.repaint();
    QCoreApplication::processEvents();
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(code, 0) << "the event loop did not end on the first paint";
    EXPECT_TRUE(std::regex_match(output, std::regex("first-paint [0-9]+\n"))) << output;
}

TEST(FirstPaintExitTest, DoesNothingUnlessTheEnvironmentSaysOne)
{
    for (const std::optional<QByteArray> &value :
         {std::optional<QByteArray>(), std::optional<QByteArray>(""),
          std::optional<QByteArray>("0"), std::optional<QByteArray>("yes")}) {
        SCOPED_TRACE(value ? value->toStdString() : "(unset)");
        SetRequest(value);
        QWidget widget;
        FirstPaintExit::Watch(widget);
        EXPECT_EQ(OutputOfTwoPaints(widget), "");
    }
}

} // namespace
} // namespace talvo
