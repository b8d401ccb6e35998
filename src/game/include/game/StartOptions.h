// What the game is asked to start with, a level and a seed, and the checks
// of their values as typed on a command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace talvo {

struct StartOptions {
    int Level = 1;
    std::optional<std::uint32_t> Seed; // none: the time of day
    bool Continue = false;             // start after the highest level solved instead
};

// A level number 1..16 in decimal digits only; anything else is nothing.
std::optional<int> LevelFromText(std::string_view text);
// A seed 0..4294967295 in decimal digits only; anything else is nothing.
std::optional<std::uint32_t> SeedFromText(std::string_view text);

} // namespace talvo
