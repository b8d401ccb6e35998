// An exclusive lock between processes, held on a lock file, that the system
// itself lets go of when the process ends, however it ends: a game killed
// while it holds the lock leaves nothing stale behind for the next one.
#pragma once

#include <string>

namespace talvo {

class FileLock {
public:
    // The lock file is made when it is missing and stays afterwards: taking
    // it away could let two processes lock two different files.
    explicit FileLock(const std::string &path);
    // Lets go of the lock, if held.
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // False when the lock file could not be opened or made (a folder in its
    // place, a folder that cannot be written): no lock can be had then.
    bool Opened() const;
    // Waits at most this long for the lock; false when another process
    // holds it all that time, or the lock file is not open.
    bool Acquire(int milliseconds);

private:
#ifdef _WIN32
    void *m_handle;
#else
    int m_descriptor;
#endif
};

} // namespace talvo
