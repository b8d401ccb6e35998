// Reading a board file through a small buffer, writing one atomically.
#include "ui/BoardFileIo.h"

#include "ui/TranslatedText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace talvo {

namespace {

// The translation context of this file's messages.
class Text {
    Q_DECLARE_TR_FUNCTIONS(talvo::BoardFileIo)
};

BoardLoad LoadFailed(const QString &path, const QString &reason)
{
    return {std::nullopt,
            Text::tr("The board could not be loaded from \"%1\": %2.").arg(path, reason)};
}

QString SaveFailed(const QString &path, const QString &reason)
{
    return Text::tr("The board could not be saved to \"%1\": %2.").arg(path, reason);
}

} // namespace

BoardLoad LoadBoardFile(const QString &path)
{
    if (path.isEmpty())
        return LoadFailed(path, Text::tr("no file name was given"));
    const QFileInfo info(path);
    if (info.isDir())
        return LoadFailed(path, Text::tr("it is a directory"));
    // A pipe or a device could block the game or never end.
    if (info.exists() && !info.isFile())
        return LoadFailed(path, Text::tr("it is not an ordinary file"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadFailed(path, file.errorString());
    BoardFileReader reader;
    std::array<char, 4096> buffer;
    std::size_t total = 0;
    for (;;) {
        if (total >= MaxBoardFileBytes)
            return LoadFailed(path, Text::tr("it is too long to be a board file"));
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return LoadFailed(path, file.errorString());
        total += static_cast<std::size_t>(got);
        if (got == 0 || !reader.Feed({buffer.data(), static_cast<std::size_t>(got)}))
            break;
    }
    const BoardFileRead read = reader.Finish();
    if (!read.Cells)
        return LoadFailed(path, Translated(read.Reason));
    return {read.Cells, {}};
}

std::optional<QString> SaveBoardFile(const QString &path, const Board &cubea)
{
    const std::string text = BoardFileText(cubea);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveFailed(path, file.errorString());
    // QSaveFile buffers the bytes and its commit does not notice a flush
    // that wrote only part of them (a full disk, a file size limit), so the
    // flush is made and checked here, before the file may replace the old.
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return SaveFailed(path, reason);
    }
    if (!file.commit())
        return SaveFailed(path, file.errorString());
    return std::nullopt;
}

} // namespace talvo
