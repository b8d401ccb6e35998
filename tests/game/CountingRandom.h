// The game's standard generator with a count of the draws taken from it.
#pragma once

#include "game/Random.h"

namespace talvo::test {

class CountingRandom final : public RandomSource {
public:
    void Seed(std::uint32_t seed) override { m_engine.Seed(seed); }
    double NextUniform() override
    {
        ++m_draws;
        return m_engine.NextUniform();
    }
    int Draws() const { return m_draws; }

private:
    StandardRandom m_engine;
    int m_draws = 0;
};

} // namespace talvo::test
