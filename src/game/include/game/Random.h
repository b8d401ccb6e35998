// The game's one random generator: uniform draws u with 0 <= u < 1.
#pragma once

#include <cstdint>
#include <random>

namespace talvo {

// A source of uniform draws. Every implementation must return 0 <= u < 1:
// the deal turns u into a list index with floor(last * u).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    virtual double NextUniform() = 0;
};

// A 32-bit draw divided by 2^32: exact in a double, and even the largest
// draw stays below 1 (std::generate_canonical may round up to 1.0).
constexpr double UnitFromBits(std::uint32_t bits)
{
    return bits * 0x1p-32;
}

// std::mt19937's output is fixed bit for bit by the standard, and the
// conversion to u is ours (no std distribution, whose results differ between
// standard libraries), so one seed deals the same board everywhere.
class StandardRandom final : public RandomSource {
public:
    void Seed(std::uint32_t seed) override { m_engine.seed(seed); }
    double NextUniform() override { return UnitFromBits(static_cast<std::uint32_t>(m_engine())); }

private:
    std::mt19937 m_engine;
};

// Seconds since local midnight (86400 only in a leap second), the seed the
// start-up sequence uses; 0 if the local time cannot be read.
std::uint32_t SecondsSinceMidnight();

} // namespace talvo
