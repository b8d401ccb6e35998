// Strict decimal numbers: no sign, no spaces, no other base, no overflow.
#include "game/StartOptions.h"

#include "game/Levels.h"

#include <charconv>
#include <limits>
#include <string>

namespace talvo {

std::optional<std::uint64_t> DecimalFromText(std::string_view text, std::uint64_t smallest,
                                             std::uint64_t largest)
{
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < smallest ||
        value > largest)
        return std::nullopt;
    return value;
}

std::optional<int> LevelFromText(std::string_view text)
{
    const std::optional<std::uint64_t> value = DecimalFromText(text, 1, LevelCount);
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::uint32_t> SeedFromText(std::string_view text)
{
    const std::optional<std::uint64_t> value =
        DecimalFromText(text, 0, std::numeric_limits<std::uint32_t>::max());
    if (!value)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

PlayerText LevelRefusal(std::string_view typed)
{
    return {TALVO_TEXT("CommandLine", "the level must be a whole number from 1 to %1, not \"%2\""),
            {std::to_string(LevelCount), std::string(typed)}};
}

PlayerText SeedRefusal(std::string_view typed)
{
    return {TALVO_TEXT("CommandLine", "the seed must be a whole number from 0 to 4294967295, not \"%1\""),
            {std::string(typed)}};
}

} // namespace talvo
