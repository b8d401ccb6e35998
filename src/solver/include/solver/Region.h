// The cells a player can reach with the mouse, numbered in scan order: the
// solver's whole world, since no move may start or end anywhere else.
#pragma once

#include "game/Geometry.h"

namespace talvo::solver {

inline constexpr int RegionTop = FirstShownRow;
inline constexpr int RegionBottom = LastPlayableRow;
inline constexpr int RegionLeft = FirstShownCol;
inline constexpr int RegionRight = LastShownCol;
inline constexpr int RegionRows = RegionBottom - RegionTop + 1;
inline constexpr int RegionCols = RegionRight - RegionLeft + 1;
inline constexpr int RegionCells = RegionRows * RegionCols;

constexpr bool InRegion(int row, int col)
{
    return row >= RegionTop && row <= RegionBottom && col >= RegionLeft && col <= RegionRight;
}

// Rows in the outer loop, columns in the inner one, as every board scan.
constexpr int CellIndex(int row, int col)
{
    return (row - RegionTop) * RegionCols + (col - RegionLeft);
}

constexpr int BoardRowOf(int cell) { return RegionTop + cell / RegionCols; }
constexpr int BoardColOf(int cell) { return RegionLeft + cell % RegionCols; }

} // namespace talvo::solver
