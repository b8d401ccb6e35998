// How many places each subset of a run's five holds, as a table:
// std::popcount is a library call on baseline x86-64.
#pragma once

#include <array>
#include <cstdint>

namespace talvo::solver {

struct SubsetSizes {
    std::array<std::uint8_t, 32> Value{};
    constexpr SubsetSizes()
    {
        for (std::size_t s = 1; s < Value.size(); ++s)
            Value[s] = static_cast<std::uint8_t>(Value[s & (s - 1)] + 1);
    }
};
inline constexpr SubsetSizes SubsetSize{};

} // namespace talvo::solver
