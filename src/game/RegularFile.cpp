// Opening and reading an ordinary file: descriptors on POSIX systems,
// standard streams on Windows.
#include "game/RegularFile.h"

#include <filesystem>

#ifdef _WIN32
#include <fstream>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#endif

namespace talvo {

namespace {

PlayerText DirectoryRefusal()
{
    return {TALVO_TEXT("talvo::BoardFile", "it is a directory"), {}};
}

PlayerText NotOrdinaryRefusal()
{
    return {TALVO_TEXT("talvo::BoardFile", "it is not an ordinary file"), {}};
}

#ifdef _WIN32

class StreamFile final : public RegularFile {
public:
    explicit StreamFile(std::ifstream stream) : m_stream(std::move(stream)) {}

    FileRead Read(char *buffer, std::size_t size) override
    {
        m_stream.read(buffer, static_cast<std::streamsize>(size));
        if (m_stream.bad())
            return {0, {TALVO_TEXT("talvo::BoardFile", "it could not be read"), {}}};
        return {static_cast<std::size_t>(m_stream.gcount()), {}};
    }

private:
    std::ifstream m_stream;
};

#else

// The C library's message, in the language of the program's locale.
PlayerText ErrorText(int error)
{
    return AsIs(std::generic_category().message(error));
}

PlayerText KindFailure(mode_t mode)
{
    if (S_ISDIR(mode))
        return DirectoryRefusal();
    if (!S_ISREG(mode))
        return NotOrdinaryRefusal();
    return {};
}

class DescriptorFile final : public RegularFile {
public:
    explicit DescriptorFile(int descriptor) : m_descriptor(descriptor) {}
    ~DescriptorFile() override { ::close(m_descriptor); }
    DescriptorFile(const DescriptorFile &) = delete;
    DescriptorFile &operator=(const DescriptorFile &) = delete;

    FileRead Read(char *buffer, std::size_t size) override
    {
        for (;;) {
            const ssize_t got = ::read(m_descriptor, buffer, size);
            if (got >= 0)
                return {static_cast<std::size_t>(got), {}};
            // The descriptor does not block, so a file that has nothing to
            // give yet (/proc/kmsg, say) ends the load here.
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return {0, {TALVO_TEXT("talvo::BoardFile",
                                       "it has no data to give without waiting"),
                            {}}};
            if (errno != EINTR)
                return {0, ErrorText(errno)};
        }
    }

    PlayerText Kind() const
    {
        struct stat status {};
        if (::fstat(m_descriptor, &status) != 0)
            return ErrorText(errno);
        return KindFailure(status.st_mode);
    }

private:
    int m_descriptor;
};

#endif

} // namespace

PlayerText KindRefusal(const std::string &path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status))
        return DirectoryRefusal();
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return NotOrdinaryRefusal();
    return {};
}

#ifdef _WIN32

FileOpening OpenRegularFile(const std::string &path)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return {nullptr, {TALVO_TEXT("talvo::BoardFile", "it could not be opened"), {}}};
    return {std::make_unique<StreamFile>(std::move(stream)), {}};
}

#else

FileOpening OpenRegularFile(const std::string &path)
{
    // Without O_NONBLOCK opening a pipe waits for a writer; without
    // O_NOCTTY a terminal could become the program's own.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return {nullptr, ErrorText(errno)};
    auto file = std::make_unique<DescriptorFile>(descriptor);
    // What was opened counts, not what the name showed before.
    if (PlayerText failure = file->Kind(); !failure.Empty())
        return {nullptr, std::move(failure)};
    return {std::move(file), {}};
}

#endif

} // namespace talvo
