// Loading a board file through the game's loader, writing one atomically.
#include "ui/BoardFileIo.h"

#include "SaveWhole.h"
#include "game/BoardFileLoad.h"
#include "game/RegularFile.h"
#include "ui/TranslatedText.h"

#include <QCoreApplication>
#include <QFile>

namespace talvo {

namespace {

// The translation context of this file's messages.
class Text {
    Q_DECLARE_TR_FUNCTIONS(talvo::BoardFileIo)
};

LoadedBoardFile LoadFailed(const QString &path, const QString &reason)
{
    return {std::nullopt,
            Text::tr("The board could not be loaded from \"%1\": %2.").arg(path, reason)};
}

QString SaveFailed(const QString &path, const QString &reason)
{
    return Text::tr("The board could not be saved to \"%1\": %2.").arg(path, reason);
}

} // namespace

LoadedBoardFile LoadBoardFile(const QByteArray &nativePath)
{
    const BoardFileRead read = LoadBoardCells(nativePath.toStdString());
    if (!read.Cells)
        return LoadFailed(QFile::decodeName(nativePath), Translated(read.Reason));
    return {read.Cells, {}};
}

LoadedBoardFile LoadBoardFile(const QString &path)
{
    return LoadBoardFile(QFile::encodeName(path));
}

std::optional<QString> SaveBoardFile(const QString &path, const Board &cubea)
{
    // The finished file is renamed over the target, which would put an
    // ordinary file in the place of a pipe, a device or a socket. A link is
    // followed: the file it names is the one replaced, the link stays.
    if (const PlayerText refusal = KindRefusal(QFile::encodeName(path).toStdString());
        !refusal.Empty())
        return SaveFailed(path, Translated(refusal));

    if (const std::optional<QString> reason = SaveWhole(path, QByteArray::fromStdString(BoardFileText(cubea))))
        return SaveFailed(path, *reason);
    return std::nullopt;
}

} // namespace talvo
