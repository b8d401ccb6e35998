// GoogleTest main for tests that need a QApplication, in a process set up
// the way the game sets up its own, with a data folder of its own: a game
// that a test plays keeps its records there, never in the user's.
#include "platform/ProcessSetup.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    talvo::SetUpProcess();
    // Test discovery runs the program at build time, without the test's
    // environment: widget tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir data;
    if (!data.isValid())
        qFatal("no temporary folder for the test's data");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
