// One jump as the solver stores it: the cube's cell and the landing cell,
// both region cells in scan order.
#pragma once

#include <cstdint>

namespace talvo::solver {

struct Move {
    std::uint8_t From = 0;
    std::uint8_t To = 0;
    friend bool operator==(const Move &, const Move &) = default;
};

} // namespace talvo::solver
