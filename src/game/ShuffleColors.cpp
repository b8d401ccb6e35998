// The random deal of a layout's colours over its own cells.
#include "game/Game.h"

#include <cmath>
#include <utility>

namespace talvo {

void Game::ShuffleColors()
{
    if (LevelType == 1)
        return;

    // Room for far more cubes than any layout has (at most 25); a board that
    // held more would simply keep the colours of the cells past the limit.
    // Column 20 is not collected; no layout reaches it.
    constexpr int Capacity = 122;
    char colour[Capacity];
    std::int16_t row[Capacity];
    std::int16_t column[Capacity];
    int n = 0;
    for (int r = FirstCell; r <= LastCell; ++r) {
        for (int c = FirstCell; c < LastCell && n < Capacity; ++c) {
            if (cubea[r][c] != EmptyCell) {
                colour[n] = cubea[r][c];
                row[n] = static_cast<std::int16_t>(r);
                column[n] = static_cast<std::int16_t>(c);
                ++n;
            }
        }
    }

    // The partner lies in 0..last-1: floor(last * u) with u < 1.
    const int last = n - 1;
    for (int pass = 0; pass < 10; ++pass) {
        for (int i = 0; i <= last; ++i) {
            const int j = static_cast<int>(std::floor(last * m_random->NextUniform()));
            std::swap(colour[i], colour[j]);
        }
    }

    for (int i = 0; i <= last; ++i)
        cubea[row[i]][column[i]] = colour[i];
}

} // namespace talvo
