// Starting programs and testing for files on the system the tests run on.
#include "platform/Platform.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace talvo {
namespace {

class SystemPlatformTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // An executable script that does nothing, under a name with spaces.
    std::string MakeProgram(const char *name)
    {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file.fileName().toStdString();
    }

    std::string Path(const char *name) const
    {
        return m_dir.filePath(QString::fromLatin1(name)).toStdString();
    }

    std::unique_ptr<Platform> m_platform = CreateSystemPlatform();
    QTemporaryDir m_dir;
};

TEST_F(SystemPlatformTest, StartsCommandLinesWithoutAShell)
{
    const std::string spaced = MakeProgram("sys info tool");
    const struct {
        std::string CommandLine;
        bool Started;
    } cases[] = {
        {"", false},
        {"   ", false},
        {"true", true},                      // found on PATH
        {"true --with arguments", true},     // split into program and arguments
        {spaced, true},                      // a bare path with spaces is one program
        {"\"" + spaced + "\" --flag", true}, // quoted, with an argument
        {spaced + " --flag", false},         // unquoted with an argument: no such program
        {Path("missing") + " --flag", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(m_platform->StartProgram(c.CommandLine), c.Started) << c.CommandLine;
}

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
