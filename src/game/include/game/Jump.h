// One jump of a cube: the cell it leaves and the empty cell it lands on.
#pragma once

#include <cstdint>

namespace talvo {

struct Jump {
    std::int16_t FromRow = 0;
    std::int16_t FromCol = 0;
    std::int16_t ToRow = 0;
    std::int16_t ToCol = 0;

    // The same jump made backwards: what takes this one back.
    constexpr Jump Reversed() const { return {ToRow, ToCol, FromRow, FromCol}; }

    friend constexpr bool operator==(const Jump &, const Jump &) = default;
};

} // namespace talvo
