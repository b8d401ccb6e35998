// The system's registry: the real one on Windows, a stand-in elsewhere.
// Kept free of Qt so the Windows side can be compiled on its own.
#pragma once

#include "platform/Platform.h"

#include <optional>
#include <string>

namespace talvo {

// Reads one value, read-only; nothing when the key or the value is missing,
// cannot be read or is longer than RegistryBufferSize.
std::optional<RegistryValue> ReadSystemRegistry(RegistryRoot root, const std::string &keyPath,
                                                const std::string &valueName);

} // namespace talvo
