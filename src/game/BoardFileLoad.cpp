// Streams a board file through a small buffer into the board-file reader.
#include "game/BoardFileLoad.h"

#include <algorithm>
#include <array>
#include <optional>

namespace talvo {

namespace {

BoardFileRead Refused(PlayerText reason)
{
    return {std::nullopt, std::move(reason)};
}

} // namespace

BoardFileRead LoadBoardCells(const std::string &path, const FileOpener &openFile)
{
    if (path.empty())
        return Refused({TALVO_TEXT("talvo::BoardFile", "no file name was given"), {}});
    // A look by name first, so that a directory or a device named on purpose
    // is never opened at all.
    if (PlayerText failure = KindRefusal(path); !failure.Empty())
        return Refused(std::move(failure));
    const FileOpening opening = openFile(path);
    if (!opening.File)
        return Refused(opening.Failure);

    BoardFileReader reader;
    bool complete = false;
    std::array<char, 4096> buffer{};
    std::size_t total = 0;
    for (;;) {
        // Asking for one byte past the cap tells a file of exactly the cap
        // from a longer one.
        const std::size_t room = std::min(buffer.size(), MaxBoardFileBytes + 1 - total);
        const FileRead read = opening.File->Read(buffer.data(), room);
        if (!read.Failure.Empty())
            return Refused(read.Failure);
        if (read.Bytes == 0)
            break;
        total += read.Bytes;
        if (total > MaxBoardFileBytes)
            return Refused(
                {TALVO_TEXT("talvo::BoardFile", "it is too long to be a board file"), {}});
        // After twenty lines the reader needs nothing more; the rest is read
        // only to learn that the file ends within the cap.
        if (!complete)
            complete = !reader.Feed({buffer.data(), read.Bytes});
    }
    return reader.Finish();
}

} // namespace talvo
