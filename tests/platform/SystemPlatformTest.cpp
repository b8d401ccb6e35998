// Starting programs and testing for files on the system the tests run on.
#include "platform/Platform.h"
#include "platform/ProcessSetup.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace talvo {
namespace {

class SystemPlatformTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // An executable shell script of these lines, under a name that may
    // hold spaces.
    std::string MakeScript(const char *name, const QByteArray &body)
    {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file.fileName().toStdString();
    }

    // A program that does nothing.
    std::string MakeProgram(const char *name) { return MakeScript(name, "exit 0\n"); }

    // A program that writes what the shell command prints into the record,
    // in one rename so that a reader never sees half of it.
    std::string MakeRecorder(const char *name, const QByteArray &command, const QString &record)
    {
        return MakeScript(name, command + " > \"$0.tmp\" && mv \"$0.tmp\" '" +
                                    QFile::encodeName(record) + "'\n");
    }

    std::string Path(const char *name) const
    {
        return m_dir.filePath(QString::fromLatin1(name)).toStdString();
    }

    // Waits for a detached program to leave its record, and reads it.
    static QByteArray RecordOf(const QString &record)
    {
        QDeadlineTimer deadline(30000);
        while (!QFile::exists(record) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile result(record);
        return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
    }

    std::unique_ptr<Platform> m_platform = CreateSystemPlatform();
    QTemporaryDir m_dir;
};

TEST_F(SystemPlatformTest, StartsOnlyAProgramNamedByItsWholePath)
{
    const std::string spaced = MakeProgram("sys info tool");
    // The first words of a missing path with spaces name a program: the
    // line must not start it.
    const std::string dir = MakeProgram("dir");
    const std::string plain = Path("plain");
    QFile(QString::fromStdString(plain)).open(QIODevice::WriteOnly);
    const struct {
        std::string CommandLine;
        bool Started;
    } cases[] = {
        {"", false},
        {"   ", false},
        {spaced, true},                      // a bare path with spaces is one program
        {"\"" + spaced + "\"", true},        // a quoted path
        {"\"" + spaced + "\" --flag", true}, // quoted, with an argument
        {spaced + " --flag", false},         // unquoted with an argument: no such program
        {dir + " with space/missing-tool", false},
        {"\"" + dir + " with space/missing-tool\"", false},
        {"\"" + dir + "\"--flag", false},     // no space after the closing quote
        {"\"" + spaced, false},              // no closing quote
        {Path("missing") + " --flag", false},
        {plain, false},                      // not executable
        {"\"" + plain + "\"", false},
        {"true", false},                     // a bare name would be looked up on PATH
        {"true --with arguments", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(m_platform->StartProgram(c.CommandLine), c.Started) << c.CommandLine;
}

// The arguments after a quoted program reach it as a list, quotes and all
// taken apart as a command line would be, and no shell sees them.
TEST_F(SystemPlatformTest, HandsTheArgumentsAfterAQuotedProgramOverAsAList)
{
    const QString record = m_dir.filePath(QStringLiteral("arguments"));
    const std::string program = MakeRecorder("record args", "printf '%s|' \"$@\"", record);

    ASSERT_TRUE(m_platform->StartProgram("\"" + program + "\" \"one two\" $HOME;x `y`"));

    EXPECT_EQ(RecordOf(record), QByteArray("one two|$HOME;x|`y`|"));
}

#ifdef Q_OS_LINUX
// The game ignores SIGXFSZ for its own saves; a program it starts gets the
// default back (an ignored signal would otherwise stay ignored across exec).
TEST_F(SystemPlatformTest, AStartedProgramDoesNotInheritTheIgnoredFileSizeSignal)
{
    SetUpProcess();
    const QString record = m_dir.filePath(QStringLiteral("ignored"));
    const std::string program =
        MakeRecorder("report signals", "sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status", record);

    ASSERT_TRUE(m_platform->StartProgram(program));

    bool valid = false;
    const qulonglong ignored = RecordOf(record).trimmed().toULongLong(&valid, 16);
    ASSERT_TRUE(valid);
    EXPECT_EQ(ignored & (1ULL << (SIGXFSZ - 1)), 0U);
}
#endif

TEST_F(SystemPlatformTest, FileExistsOnlyForOrdinaryFiles)
{
    const std::string file = MakeProgram("file");
    EXPECT_TRUE(m_platform->FileExists(file));
    EXPECT_FALSE(m_platform->FileExists(m_dir.path().toStdString()));
    EXPECT_FALSE(m_platform->FileExists(Path("missing")));
    EXPECT_FALSE(m_platform->FileExists(""));
}

} // namespace
} // namespace talvo
