// GoogleTest main for tests that need a QApplication, in a process set up
// the way the game sets up its own.
#include "platform/ProcessSetup.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    talvo::SetUpProcess();
    // Test discovery runs the program at build time, without the test's
    // environment: widget tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
