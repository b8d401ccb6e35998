// What the game is asked to start with, a level and a seed, and the checks
// of their values as typed on a command line. The game's command line and
// talvo-solve's both read numbers here, so "level N, seed S" names the same
// deal in both and a mistake is named in the same words.
#pragma once

#include "game/PlayerText.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace talvo {

struct StartOptions {
    int Level = 1;
    std::optional<std::uint32_t> Seed; // none: the time of day
    bool Marks = false;                // each colour's cubes carry a mark of their own
    bool Continue = false;             // start after the highest level solved instead
};

// A whole number from smallest to largest in decimal digits only: no sign,
// no spaces, no other base, no overflow; anything else is nothing.
std::optional<std::uint64_t> DecimalFromText(std::string_view text, std::uint64_t smallest,
                                             std::uint64_t largest);

// A level number 1..16 in decimal digits only; anything else is nothing.
std::optional<int> LevelFromText(std::string_view text);
// A seed 0..4294967295 in decimal digits only; anything else is nothing.
std::optional<std::uint32_t> SeedFromText(std::string_view text);

// Why a level or a seed as typed was refused, the typed text put in.
PlayerText LevelRefusal(std::string_view typed);
PlayerText SeedRefusal(std::string_view typed);

} // namespace talvo
