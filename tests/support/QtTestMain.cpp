// GoogleTest main for tests that need a QApplication, in a process set up
// the way the game sets up its own, with a data folder of its own: a game
// that a test plays keeps its records there, never in the user's, and each
// test starts with that folder empty, so that nothing one test remembers
// (a solve, the colour marks) changes how the next one starts.
#include "platform/ProcessSetup.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

class EmptyDataFolder final : public ::testing::EmptyTestEventListener {
public:
    explicit EmptyDataFolder(QString folder)
        : m_folder(std::move(folder))
    {
    }

    void OnTestStart(const ::testing::TestInfo &) override
    {
        QDir folder(m_folder);
        folder.removeRecursively();
        folder.mkpath(QStringLiteral("."));
    }

private:
    QString m_folder;
};

} // namespace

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyDataFolder(data.path()));
    return RUN_ALL_TESTS();
}
