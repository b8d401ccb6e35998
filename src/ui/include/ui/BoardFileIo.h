// Board files on disk: the main window's load and save, with the message
// that names the file and the reason when either fails.
#pragma once

#include "game/Board.h"
#include "game/BoardFile.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace talvo {

// What a load of a board file gave the main window.
struct LoadedBoardFile {
    std::optional<BoardCells> Cells; // the complete board read
    QString Failure;                 // otherwise what to tell the player
};

// Reads the whole file before anything else happens: the caller changes
// the board only when Cells holds one.
// The file is named in the file system's own bytes, which need not be
// UTF-8; the message names it as text.
LoadedBoardFile LoadBoardFile(const QByteArray &nativePath);
LoadedBoardFile LoadBoardFile(const QString &path);

// Writes the board beside the target and puts it in the target's place only
// once all of it is written, so a failure leaves any old file whole. A
// target that is there but not an ordinary file is left alone and refused.
// Returns the message to show, or nothing.
std::optional<QString> SaveBoardFile(const QString &path, const Board &cubea);

} // namespace talvo
