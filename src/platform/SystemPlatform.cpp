// The platform services Qt offers on every system; the registry comes from
// the system's own implementation (Registry.h).
#include "platform/Platform.h"

#include "platform/ProcessSetup.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <optional>

namespace talvo {

namespace {

struct ProgramCall {
    QString Program;
    QStringList Arguments;
};

// Only a program named by its full path is started: a bare name would be
// looked up wherever PATH points.
bool IsProgramFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

// What a command line starts: the whole line when it names a program file
// (a registry path such as C:\Program Files\...\msinfo32.exe holds spaces
// without quotes), or a program path in double quotes, then its arguments.
// A line is never split at its spaces to guess at a program: that would run
// /opt/dir for /opt/dir with space/tool.
std::optional<ProgramCall> ProgramOf(const QString &line)
{
    if (IsProgramFile(line))
        return ProgramCall{line, {}};
    if (!line.startsWith(u'"'))
        return std::nullopt;
    const qsizetype close = line.indexOf(u'"', 1);
    if (close < 0)
        return std::nullopt;
    const QString program = line.mid(1, close - 1);
    const QString rest = line.mid(close + 1);
    if ((!rest.isEmpty() && !rest.front().isSpace()) || !IsProgramFile(program))
        return std::nullopt;
    // The arguments go to the program as a list; no shell sees them.
    return ProgramCall{program, QProcess::splitCommand(rest)};
}

class SystemPlatform final : public Platform {
public:
    void Beep() override { QApplication::beep(); }

    std::optional<RegistryValue> ReadRegistryValue(RegistryRoot root, const std::string &keyPath,
                                                   const std::string &valueName) override
    {
        return ReadSystemRegistry(root, keyPath, valueName);
    }

    bool StartProgram(const std::string &commandLine) override
    {
        const std::optional<ProgramCall> call = ProgramOf(QString::fromStdString(commandLine));
        if (!call)
            return false;
        // The system tool must not inherit the game's own choice for SIGXFSZ.
        const DefaultSignalsForChild defaults;
        return QProcess::startDetached(call->Program, call->Arguments);
    }

    bool FileExists(const std::string &path) override
    {
        return QFileInfo(QString::fromStdString(path)).isFile();
    }
};

} // namespace

std::unique_ptr<Platform> CreateSystemPlatform()
{
    return std::make_unique<SystemPlatform>();
}

} // namespace talvo
