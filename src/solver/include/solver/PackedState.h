// A search state in 32 bytes: which reachable cells hold a cube, and the
// colours of those cubes in scan order as the digits of a base-5 number
// (5^25 < 2^64, so even the largest level fits one word).
#pragma once

#include "solver/Region.h"

#include <array>
#include <bit>
#include <cstdint>

namespace talvo::solver {

inline constexpr int MaxCubes = 25;
inline constexpr int ColourBase = 5;

struct PowersOfFive {
    std::array<std::uint64_t, MaxCubes + 1> Value{};
    constexpr PowersOfFive()
    {
        Value[0] = 1;
        for (int k = 1; k <= MaxCubes; ++k)
            Value[k] = Value[k - 1] * ColourBase;
    }
};
inline constexpr PowersOfFive Pow5{};

struct PackedState {
    std::array<std::uint64_t, 3> Occupied{};
    std::uint64_t Colours = 0;

    bool Has(int cell) const { return (Occupied[cell >> 6] >> (cell & 63)) & 1U; }
    void Set(int cell) { Occupied[cell >> 6] |= std::uint64_t{1} << (cell & 63); }
    void Clear(int cell) { Occupied[cell >> 6] &= ~(std::uint64_t{1} << (cell & 63)); }

    int CubeCount() const
    {
        return std::popcount(Occupied[0]) + std::popcount(Occupied[1]) + std::popcount(Occupied[2]);
    }

    friend bool operator==(const PackedState &, const PackedState &) = default;
};

static_assert(RegionCells <= 3 * 64);
static_assert(sizeof(PackedState) == 32);

inline std::uint64_t HashOf(const PackedState &s)
{
    constexpr std::uint64_t K = 0x9E3779B97F4A7C15ULL;
    std::uint64_t h = s.Colours * K;
    for (const std::uint64_t w : s.Occupied)
        h = (std::rotl(h, 23) ^ w) * K;
    return h ^ (h >> 29);
}

// Removes the colour digit at `from` and inserts `colour` at `to`, both ranks
// in scan order: the colour part of a cube jumping to a new cell.
inline std::uint64_t MoveColourDigit(std::uint64_t digits, int from, int to, int colour)
{
    const std::uint64_t without =
        digits % Pow5.Value[from] + digits / Pow5.Value[from + 1] * Pow5.Value[from];
    return without % Pow5.Value[to] +
           (static_cast<std::uint64_t>(colour) + ColourBase * (without / Pow5.Value[to])) * Pow5.Value[to];
}

} // namespace talvo::solver
