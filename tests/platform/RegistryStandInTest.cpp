// The registry stand-in names the first system information tool on PATH at
// the first location and nothing anywhere else.
#include "platform/Registry.h"
#include "platform/SysInfoKeys.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace talvo {
namespace {

class RegistryStandInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }
    void TearDown() override { qputenv("PATH", m_savedPath); }

    // A file of that name in the PATH folder, executable or not.
    std::string Install(const char *name, bool executable = true)
    {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // setPermissions replaces the full set, so leaving out ExeOwner gives a file that is
        // present under the right name but cannot be run.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
        // The full path, since the name was built from the folder; tests compare it directly with
        // the registry value's data.
        return file.fileName().toStdString();
    }

    static std::optional<RegistryValue> ReadToolPath()
    {
        return ReadSystemRegistry(RegistryRoot::LocalMachine, SysInfoKey, SysInfoValue);
    }

    QString Folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_savedPath;
};

TEST_F(RegistryStandInTest, FirstLocationNamesTheFirstToolFoundOnPath)
{
    const std::string hardinfo = Install("hardinfo");
    std::optional<RegistryValue> value = ReadToolPath();
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->Type, RegSz);
    EXPECT_EQ(value->Data, hardinfo);

    // KDE's Info Center comes first in the list.
    const std::string kinfocenter = Install("kinfocenter");
    // hardinfo is still in the same folder, so this answer shows that list order decides, and that
    // the lookup runs again on each read.
    value = ReadToolPath();
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->Data, kinfocenter);

    // Registry names ignore case.
    value = ReadSystemRegistry(RegistryRoot::LocalMachine,
                               "software\\microsoft\\shared tools\\msinfo", "path");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->Data, kinfocenter);
}

TEST_F(RegistryStandInTest, NothingWithoutAnExecutableTool)
{
    EXPECT_FALSE(ReadToolPath().has_value());
    Install("hardinfo", false);
    EXPECT_FALSE(ReadToolPath().has_value());
}

// ".", an empty entry and other relative folders of PATH name whatever
// directory the game was started from: a tool there is not the system's.
TEST_F(RegistryStandInTest, OnlyFoldersOfPathNamedInFullCount)
{
    // The tool is present in every case, so a miss can only come from how PATH names its folder.
    const std::string kinfocenter = Install("kinfocenter");
    const QString before = QDir::currentPath();
    const QString folderName = QFileInfo(Folder()).fileName();
    // Current is chosen so that the relative entry really leads to the tool: from the parent
    // folder, the bare folder name would find it. The last row shows that a relative entry is
    // skipped without ending the search.
    const struct {
        QString Current;
        QByteArray Path;
        bool Found;
    } cases[] = {
        {Folder(), ".", false},
        {Folder(), "./", false},
        {Folder(), ":", false},
        {Folder(), "::/nonexistent", false},
        {Folder() + "/..", QFile::encodeName(folderName), false},
        {Folder() + "/..", "./" + QFile::encodeName(folderName), false},
        {Folder(), ".:" + QFile::encodeName(Folder()), true},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(QDir::setCurrent(c.Current));
        qputenv("PATH", c.Path);
        const std::optional<RegistryValue> value = ReadToolPath();
        // Restored before the checks, so later cases and tests start from the original directory.
        QDir::setCurrent(before);
        EXPECT_EQ(value.has_value(), c.Found) << c.Path.constData();
        if (value && c.Found) {
            EXPECT_EQ(value->Data, kinfocenter);
        }
    }
}

TEST_F(RegistryStandInTest, NoOtherValueExists)
{
    Install("kinfocenter");
    // Covers the second location and both mixed pairs: a known key with the other location's value
    // name must not match either.
    for (auto [key, value] : {std::pair{SysInfoFolderKey, SysInfoFolderValue},
                              std::pair{SysInfoKey, SysInfoFolderValue},
                              std::pair{SysInfoFolderKey, SysInfoValue}})
        EXPECT_FALSE(ReadSystemRegistry(RegistryRoot::LocalMachine, key, value).has_value())
            << key << " " << value;
}

} // namespace
} // namespace talvo
