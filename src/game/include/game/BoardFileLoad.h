// Loading a board file from disk, the same for the game and the solver: what
// may be opened, how much of it is read, and why a load failed.
#pragma once

#include "game/BoardFile.h"
#include "game/RegularFile.h"

#include <functional>
#include <string>

namespace talvo {

using FileOpener = std::function<FileOpening(const std::string &path)>;

// Reads the board file at path, all or nothing. Only an ordinary file is
// read, never more than MaxBoardFileBytes of it, and nothing on the way
// waits: a directory, a pipe, a device, a file longer than the cap (even
// when its first twenty lines end within it) or a file that has no data
// ready each give a Reason. The opener is the system's unless a test
// stands in for it.
BoardFileRead LoadBoardCells(const std::string &path, const FileOpener &openFile = OpenRegularFile);

} // namespace talvo
