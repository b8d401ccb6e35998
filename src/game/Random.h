// The game's one random generator: uniform draws u with 0 <= u < 1.
#pragma once

#include <cstdint>
#include <random>

namespace talvo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    virtual double NextUniform() = 0;
};

// std::mt19937's output is fixed bit for bit by the standard, and the
// conversion to u is ours (no std distribution, whose results differ between
// standard libraries), so one seed deals the same board everywhere.
class StandardRandom final : public RandomSource {
public:
    void Seed(std::uint32_t seed) override { m_engine.seed(seed); }
    // A 32-bit draw divided by 2^32 is exact in a double and always below 1.
    double NextUniform() override { return m_engine() * 0x1p-32; }

private:
    std::mt19937 m_engine;
};

// Seconds since local midnight, the seed the start-up sequence uses.
std::uint32_t SecondsSinceMidnight();

} // namespace talvo
