// The command line's numbers: strict decimal, in range, nothing else.
#include "game/StartOptions.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

// Feeds each text to both LevelFromText and SeedFromText, so a row shows where the two part: a
// level must lie in 1 to 16, while a seed may be any value that fits 32 bits, 0 included.
TEST(StartOptions, LevelsAndSeedsAreReadStrictly)
{
    struct Case {
        const char *text;
        std::optional<int> level;
        std::optional<std::uint32_t> seed;
    };
    // Leading zeros stay decimal, so "007" reads as 7. 4294967295 is the largest 32-bit value; one
    // more must give nothing, not wrap to 0.
    const Case cases[] = {
        {"1", 1, 1u},
        {"16", 16, 16u},
        {"0", std::nullopt, 0u},
        {"17", std::nullopt, 17u},
        {"007", 7, 7u},
        {"4294967295", std::nullopt, 4294967295u},
        {"4294967296", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"x", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"+3", std::nullopt, std::nullopt},
        {" 3", std::nullopt, std::nullopt},
        {"3 ", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"3.0", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LevelFromText(c.text), c.level);
        EXPECT_EQ(SeedFromText(c.text), c.seed);
    }
}

} // namespace
} // namespace talvo
