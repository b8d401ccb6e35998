// The platform layer for systems without a registry.
#include "platform/Platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace talvo {

namespace {

class SystemPlatform final : public Platform {
public:
    void Beep() override { QApplication::beep(); }

    std::optional<RegistryValue> ReadRegistryValue(const std::string &, const std::string &) override
    {
        return std::nullopt;
    }

    bool StartProgram(const std::string &commandLine) override
    {
        QStringList words = QProcess::splitCommand(QString::fromStdString(commandLine));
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
