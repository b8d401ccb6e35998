// Strict decimal numbers: no sign, no spaces, no other base, no overflow.
#include "game/StartOptions.h"

#include "game/Levels.h"

#include <charconv>
#include <limits>

namespace talvo {

namespace {

// Reads a level number or a seed from text; both go through one strict decimal parser that is
// given the largest value allowed, and text it cannot accept in full comes back as nullopt.
std::optional<std::uint64_t> DecimalFromText(std::string_view text, std::uint64_t largest)
{
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The length limit still lets 99999999999999999999 through; it overflows 64 bits, which
    // from_chars reports in error.
    if (error != std::errc() || end != text.data() + text.size() || value > largest)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> LevelFromText(std::string_view text)
{
    const std::optional<std::uint64_t> value = DecimalFromText(text, LevelCount);
    // The parser accepts 0, which is a valid seed but not a level, as levels count from 1.
    if (!value || *value < 1)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::uint32_t> SeedFromText(std::string_view text)
{
    const std::optional<std::uint64_t> value =
        DecimalFromText(text, std::numeric_limits<std::uint32_t>::max());
    if (!value)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

} // namespace talvo
