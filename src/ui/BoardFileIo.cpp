// Reading a board file through a small buffer, writing one atomically.
#include "ui/BoardFileIo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace talvo {

namespace {

BoardLoad LoadFailed(const QString &path, const QString &reason)
{
    return {std::nullopt,
            QStringLiteral("The board could not be loaded from \"%1\": %2.").arg(path, reason)};
}

QString SaveFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("The board could not be saved to \"%1\": %2.").arg(path, reason);
}

} // namespace

BoardLoad LoadBoardFile(const QString &path)
{
    if (path.isEmpty())
        return LoadFailed(path, QStringLiteral("no file name was given"));
    const QFileInfo info(path);
    if (info.isDir())
        return LoadFailed(path, QStringLiteral("it is a directory"));
    // A pipe or a device could block the game or never end.
    if (info.exists() && !info.isFile())
        return LoadFailed(path, QStringLiteral("it is not an ordinary file"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadFailed(path, file.errorString());
    BoardFileReader reader;
    std::array<char, 4096> buffer;
    std::size_t total = 0;
    for (;;) {
        if (total >= MaxBoardFileBytes)
            return LoadFailed(path, QStringLiteral("it is too long to be a board file"));
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return LoadFailed(path, file.errorString());
        total += static_cast<std::size_t>(got);
        if (got == 0 || !reader.Feed({buffer.data(), static_cast<std::size_t>(got)}))
            break;
    }
    const BoardFileRead read = reader.Finish();
    if (!read.Cells)
        return LoadFailed(path, QString::fromStdString(read.Reason));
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
