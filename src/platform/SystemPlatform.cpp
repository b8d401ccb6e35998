// The platform services Qt offers on every system; the registry comes from
// the system's own implementation (Registry.h).
#include "platform/Platform.h"

#include "platform/Registry.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace talvo {

namespace {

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
        const QString line = QString::fromStdString(commandLine);
        // A registry path such as C:\Program Files\...\msinfo32.exe holds
        // spaces without quotes: a line that names a file as a whole is that
        // program; anything else is split into program and arguments.
        if (QFileInfo(line).isFile())
            return QProcess::startDetached(line, {});
        QStringList words = QProcess::splitCommand(line);
        if (words.isEmpty())
            return false;
        const QString program = words.takeFirst();
        return QProcess::startDetached(program, words);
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
