// A file opened for reading only when it is an ordinary file, then read in
// pieces. This is the one place a load asks the operating system for a file,
// so another system needs only another branch here.
#pragma once

#include "game/PlayerText.h"

#include <cstddef>
#include <memory>
#include <string>

namespace talvo {

// What one read gave: the bytes read, 0 at the end of the file, or why
// nothing could be read.
struct FileRead {
    std::size_t Bytes = 0;
    PlayerText Failure; // empty when the read succeeded
};

class RegularFile {
public:
    virtual ~RegularFile() = default;
    // Reads at most size bytes. Never waits for bytes that are not there
    // yet: a file that would make it wait gives a Failure instead.
    virtual FileRead Read(char *buffer, std::size_t size) = 0;
};

struct FileOpening {
    std::unique_ptr<RegularFile> File;
    PlayerText Failure; // set exactly when there is no file
};

// Why what path names can be neither read nor replaced as a board file: it
// is a directory, or there but not an ordinary file (a pipe, a device, a
// socket). Empty when it is an ordinary file or nothing is there. A link
// counts as what it names. Both the load and the save ask this before they
// open anything: opening some devices has effects of its own.
PlayerText KindRefusal(const std::string &path);

// Opens the file for reading without waiting for anything, and keeps it only
// when what was opened is an ordinary file: whatever the name showed a
// moment before, a pipe or a device opened in its place is refused.
FileOpening OpenRegularFile(const std::string &path);

} // namespace talvo
