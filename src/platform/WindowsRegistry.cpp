// The registry of Windows, read through advapi32.
#include "platform/Registry.h"

#include <windows.h>

#include <array>

namespace talvo {

namespace {

HKEY RootKey(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
    }
    return HKEY_LOCAL_MACHINE;
}

} // namespace

std::optional<RegistryValue> ReadSystemRegistry(RegistryRoot root, const std::string &keyPath,
                                                const std::string &valueName)
{
    // Read rights only: asking for more (set value, create sub-key, create
    // link) on HKEY_LOCAL_MACHINE is refused to a normal user, and then the
    // key could not be opened at all although the game only reads it.
    HKEY key = nullptr;
    if (RegOpenKeyExA(RootKey(root), keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;

    std::array<BYTE, RegistryBufferSize> buffer{};
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size());
    // A value longer than the buffer fails with ERROR_MORE_DATA.
    const LSTATUS status =
        RegQueryValueExA(key, valueName.c_str(), nullptr, &type, buffer.data(), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || size > buffer.size())
        return std::nullopt;
    return RegistryValue{type, std::string(reinterpret_cast<const char *>(buffer.data()), size)};
}

} // namespace talvo
