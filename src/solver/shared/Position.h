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
// How many colour digits a position decodes at once.
inline constexpr int ColourQuad = 4;

// The least number of moves that shift one coordinate of a cube by d: every
// jump covers two or more cells, so a net step of one takes two jumps. The
// estimate and the support charge both count with it.
constexpr int StepCost(int d)
{
    return d == 0 ? 0 : (d == 1 || d == -1) ? 2 : 1;
}

class Position {
public:
    explicit Position(const PackedState &state);

    int CubeCount() const { return m_cubeCount; }
    int CellOf(int cube) const { return m_cell[cube]; }
    int RowOf(int cube) const { return m_row[cube]; } // region row
    int ColOf(int cube) const { return m_col[cube]; } // region column
    int ColourOf(int cube) const { return m_colour[cube]; }

    // Every jump a player can make here that keeps the cubes in one group;
    // returns how many were written.
    int LegalMoves(std::array<Move, MaxMoves> &moves) const;

    // The state after a legal jump of the cube with this scan-order rank.
    PackedState Apply(int cube, int to) const;
    int CubeAt(int cell) const { return m_grid[GridOf(cell)]; }

private:
    // The grid has the region plus a one-cell wall on every side.
    static constexpr int Width = RegionCols + 2;
    static constexpr int Height = RegionRows + 2;
    static constexpr int Wall = -2;
    static constexpr int Empty = -1;

    // Where each region cell lies, looked up rather than divided out.
    struct Place {
        std::uint8_t Row;
        std::uint8_t Col;
        std::uint8_t At; // grid index
    };
    static constexpr std::array<Place, RegionCells> Places = [] {
        std::array<Place, RegionCells> places{};
        for (int cell = 0; cell < RegionCells; ++cell) {
            const int row = cell / RegionCols;
            const int col = cell % RegionCols;
            places[cell] = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col),
                            static_cast<std::uint8_t>((row + 1) * Width + col + 1)};
        }
        return places;
    }();
    static_assert(Width * Height <= 256);
    static int GridOf(int cell) { return Places[cell].At; }

    template <bool Root>
    void Visit(int cube, int parent);
    // One cube as move generation reads it, copied out once: a store into
    // the move list may alias any byte array of the position.
    struct Site {
        int Cube;
        int Cell;
        int At;
        int Row;
        int Col;
        std::uint32_t RowLine;
        std::uint32_t ColLine;
        bool MayCut;
    };
    // The jump in direction D (0 up, 1 down, 2 left, 3 right) if it is one;
    // returns the new count.
    template <int D>
    int AddJump(const Site &site, std::array<Move, MaxMoves> &moves, int count) const;
    template <int Step>
    bool KeepsTogether(int cube, int landing) const;
    bool TouchesAll(int cube, int passed, const std::array<int, 3> &others) const;
    std::uint8_t PieceOf(int cut, int cube) const;

    PackedState m_state;
    int m_cubeCount = 0;
    using Grid = std::array<std::int8_t, Width * Height>;
    static const Grid EmptyGrid;
    Grid m_grid; // cube rank, Empty or Wall
    std::array<std::uint8_t, MaxCubes> m_cell{};
    std::array<std::uint8_t, MaxCubes> m_at{}; // grid index of each cube
    std::array<std::uint8_t, MaxCubes> m_row{};
    std::array<std::uint8_t, MaxCubes> m_col{};
    // Bit 1 + column of each row's cubes, bit 1 + row of each column's: bit
    // 0 stays clear, so that a run of cubes read towards it always ends.
    std::array<std::uint32_t, RegionRows> m_rowLine{};
    std::array<std::uint32_t, RegionCols> m_colLine{};
    // Decoded four at a time, so the last four may run past the cubes.
    std::array<std::uint8_t, (MaxCubes + ColourQuad - 1) / ColourQuad * ColourQuad> m_colour{};

    // Depth-first search of the cube graph from cube 0. The groups that a
    // cube's removal leaves are numbered by bits: bit 0 for the part that
    // holds its parent, one bit per child whose subtree nothing links back
    // past the cube; a child that does link back shares bit 0.
    std::uint8_t m_time = 1;
    std::array<std::uint8_t, MaxCubes> m_disc{};
    std::array<std::uint8_t, MaxCubes> m_low{};
    std::array<std::uint8_t, MaxCubes> m_end{}; // first discovery number after the subtree
    std::array<std::array<std::uint8_t, 4>, MaxCubes> m_childDisc{};
    std::array<std::array<std::uint8_t, 4>, MaxCubes> m_childPiece{};
    std::array<std::uint8_t, MaxCubes> m_childCount{};
    // Every group's bit: a single bit if none split, none for a cube the
    // search never reaches (only on a board already in pieces).
    std::array<std::uint8_t, MaxCubes> m_pieces{};
};

} // namespace talvo::solver
