// The game's standard generator with a count of the draws taken from it and
// a record of every seed it was given.
#pragma once

#include "game/Random.h"

#include <vector>

namespace talvo::test {

class CountingRandom final : public RandomSource {
public:
    struct SeedCall {
        std::uint32_t Seed;
        int DrawsBefore; // draws taken before this seed
    };

    void Seed(std::uint32_t seed) override
    {
        m_seeds.push_back({seed, m_draws});
        m_engine.Seed(seed);
    }
    double NextUniform() override
    {
        ++m_draws;
        return m_engine.NextUniform();
    }
    int Draws() const { return m_draws; }
    const std::vector<SeedCall> &Seeds() const { return m_seeds; }

private:
    StandardRandom m_engine;
    int m_draws = 0;
    std::vector<SeedCall> m_seeds;
};

} // namespace talvo::test
