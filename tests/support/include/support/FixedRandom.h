// A random source that returns one fixed value and counts how often it is asked.
#pragma once

#include "game/Random.h"

namespace talvo::test {

class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(double u) : m_u(u) {}
    void Seed(std::uint32_t) override {}
    double NextUniform() override
    {
        ++m_draws;
        return m_u;
    }
    int Draws() const { return m_draws; }

private:
    double m_u;
    int m_draws = 0;
};

} // namespace talvo::test
