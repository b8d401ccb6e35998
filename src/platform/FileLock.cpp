// The lock between processes: flock() on POSIX systems, LockFileEx() on
// Windows; both are let go of by the system when the process ends.
#include "platform/FileLock.h"

#include <chrono>
#include <thread>

#ifdef _WIN32
#include <filesystem>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace talvo {

namespace {

// A lock is held for a few milliseconds; asking again this often keeps a
// waiting game from spinning.
constexpr std::chrono::milliseconds RetryPause(10);

// Tries the lock until it is had or the time is up.
template <typename TryOnce>
bool RetryUntil(int milliseconds, TryOnce tryOnce)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!tryOnce()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(RetryPause);
    }
    return true;
}

} // namespace

#ifdef _WIN32

FileLock::FileLock(const std::string &path)
    : m_handle(CreateFileW(std::filesystem::path(std::u8string(path.begin(), path.end())).c_str(),
                           GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
{
}

FileLock::~FileLock()
{
    if (m_handle != INVALID_HANDLE_VALUE)
        CloseHandle(m_handle); // closing lets go of the lock
}

bool FileLock::Opened() const
{
    return m_handle != INVALID_HANDLE_VALUE;
}

bool FileLock::Acquire(int milliseconds)
{
    if (!Opened())
        return false;
    return RetryUntil(milliseconds, [this] {
        OVERLAPPED start{};
        const DWORD flags = LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY;
        return LockFileEx(m_handle, flags, 0, 1, 0, &start) != 0;
    });
}

#else

// Without O_NONBLOCK a pipe put in the lock file's place would hold the
// game up at the open.
FileLock::FileLock(const std::string &path)
    : m_descriptor(::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644))
{
}

FileLock::~FileLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor); // closing lets go of the lock
}

bool FileLock::Opened() const
{
    return m_descriptor >= 0;
}

bool FileLock::Acquire(int milliseconds)
{
    if (!Opened())
        return false;
    return RetryUntil(milliseconds, [this] { return ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0; });
}

#endif

} // namespace talvo
