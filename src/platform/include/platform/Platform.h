// What differs between operating systems: the beep, the registry, starting
// another program and testing for a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace talvo {

// The registry roots the game reads from.
enum class RegistryRoot {
    LocalMachine, // HKEY_LOCAL_MACHINE
};

// Registry value types the game tells apart.
inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegDword = 4;

// A value longer than this does not count as read.
inline constexpr std::size_t RegistryBufferSize = 1024;

// One value read from the registry, as the registry stores it.
struct RegistryValue {
    std::uint32_t Type = 0; // RegSz, RegDword, ...
    std::string Data;       // the raw bytes, at most RegistryBufferSize
};

class Platform {
public:
    virtual ~Platform() = default;

    // The default system beep.
    virtual void Beep() = 0;
    // Reads one value of a key, read-only; nothing when the key or the value
    // is missing or cannot be read.
    virtual std::optional<RegistryValue> ReadRegistryValue(RegistryRoot root,
                                                           const std::string &keyPath,
                                                           const std::string &valueName) = 0;
    // Starts a command line without a shell, detached, without waiting: the
    // whole line when it is the full path of a program file, or a program's
    // full path in double quotes followed by its arguments. False for any
    // other line and when the program could not be started.
    virtual bool StartProgram(const std::string &commandLine) = 0;
    // True when an ordinary file exists at this full path.
    virtual bool FileExists(const std::string &path) = 0;
};

// The implementation for the system the program was built for.
std::unique_ptr<Platform> CreateSystemPlatform();

} // namespace talvo
