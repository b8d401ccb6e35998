// The registry on systems that have none: it knows the one value the About
// box looks for first, the path of the desktop's system information tool.
#include "platform/Registry.h"

#include "platform/SysInfoKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace talvo {

namespace {

// Well-known system information programs, the first one found on PATH wins:
// KDE's Info Center, then HardInfo (its current and its older name).
constexpr const char *SysInfoTools[] = {"kinfocenter", "hardinfo2", "hardinfo"};

bool SameName(const std::string &a, const char *b)
{
    // Registry names do not tell upper from lower case.
    return QString::fromStdString(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

// The first executable file of that name in a folder of PATH. Only folders
// named in full count: ".", an empty entry or another relative one would
// make the game start whatever program of that name lies in the directory
// it happens to be started from.
QString FindOnPath(const char *tool)
{
    const QStringList folders =
        qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        if (QDir::isRelativePath(folder))
            continue;
        const QFileInfo candidate(QDir(folder).filePath(QString::fromLatin1(tool)));
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.filePath();
    }
    return {};
}

} // namespace

std::optional<RegistryValue> ReadSystemRegistry(RegistryRoot root, const std::string &keyPath,
                                                const std::string &valueName)
{
    if (root != RegistryRoot::LocalMachine || !SameName(keyPath, SysInfoKey) ||
        !SameName(valueName, SysInfoValue))
        return std::nullopt;
    for (const char *tool : SysInfoTools) {
        const QString path = FindOnPath(tool);
        if (!path.isEmpty())
            return RegistryValue{RegSz, path.toStdString()};
    }
    return std::nullopt;
}

} // namespace talvo
