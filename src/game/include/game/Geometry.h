// Where a board cell lies on the main window's surface, in pixels.
#pragma once

#include <cstdint>

namespace talvo {

// Rows and columns that are painted and scanned for presses, and the last
// row in which a press does anything.
inline constexpr int FirstShownRow = 5;
inline constexpr int LastShownRow = 20;
inline constexpr int FirstShownCol = 4;
inline constexpr int LastShownCol = 20;
inline constexpr int LastPlayableRow = 15;

struct Geometry {
    std::int16_t CellSize = 29;
    std::int16_t TopOffset = -160;
    std::int16_t LeftOffset = -116;
    std::int16_t BevelWidth = 5;

    // Top-left corner of a cell; its far corner is the origin of the cell
    // diagonally below and to the right.
    constexpr int CellLeft(int col) const { return col * CellSize + LeftOffset; }
    constexpr int CellTop(int row) const { return row * CellSize + TopOffset; }
};

} // namespace talvo
