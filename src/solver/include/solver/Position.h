// A packed state unfolded for move generation: the cubes on a grid with a
// wall around the reachable cells, and the articulation structure of the
// cube graph, which answers "does this jump split the cubes?" in constant time.
#pragma once

#include "solver/Move.h"
#include "solver/PackedState.h"

#include <array>
#include <cstdint>

namespace talvo::solver {

inline constexpr int MaxMoves = 4 * MaxCubes;

class Position {
public:
    explicit Position(const PackedState &state);

    int CubeCount() const { return m_cubeCount; }
    int CellOf(int cube) const { return m_cell[cube]; }
    int ColourOf(int cube) const { return m_colour[cube]; }

    // Every jump a player can make here that keeps the cubes in one group;
    // returns how many were written.
    int LegalMoves(std::array<Move, MaxMoves> &moves) const;

    // The state after a legal jump of the cube with this scan-order rank.
    PackedState Apply(int cube, int to) const;
    int CubeAt(int cell) const;


private:
    // The grid has the region plus a one-cell wall on every side.
    static constexpr int Width = RegionCols + 2;
    static constexpr int Height = RegionRows + 2;
    static constexpr int Wall = -2;
    static constexpr int Empty = -1;

    static int GridOf(int cell) { return (cell / RegionCols + 1) * Width + cell % RegionCols + 1; }
    static int CellOfGrid(int grid) { return (grid / Width - 1) * RegionCols + grid % Width - 1; }

    void AnalyseLinks();
    bool KeepsTogether(int cube, int landing) const;
    int ComponentOf(int cut, int cube) const;

    PackedState m_state;
    int m_cubeCount = 0;
    using Grid = std::array<std::int8_t, Width * Height>;
    static const Grid EmptyGrid;
    Grid m_grid; // cube rank, Empty or Wall
    std::array<std::uint8_t, MaxCubes> m_cell{};
    std::array<std::uint8_t, MaxCubes> m_colour{};

    // Depth-first search of the cube graph from cube 0.
    std::array<std::int8_t, MaxCubes> m_parent{};
    std::array<std::uint8_t, MaxCubes> m_disc{};
    std::array<std::uint8_t, MaxCubes> m_low{};
    std::array<std::uint8_t, MaxCubes> m_end{}; // first discovery number after the subtree
    std::array<std::array<std::int8_t, 4>, MaxCubes> m_children{};
    std::array<std::uint8_t, MaxCubes> m_childCount{};
    std::array<std::uint8_t, MaxCubes> m_pieces{}; // groups left when the cube goes; 1 if none split
};

} // namespace talvo::solver
