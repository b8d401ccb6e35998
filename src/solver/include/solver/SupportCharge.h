// One move more than the per-cube count, for a set of runs whose every
// cheapest filling leaves some cube with nothing to land beside.
//
// A jump lands next to the last cube it passes, on the side it came from.
// So a cube's last jump into its run cell needs a cube on that side then:
// one of the runs' cells, a cube that stands there now, or a cube that
// stops there on its own cheapest way to a run cell. When none of the sides
// a cube's cheapest ways arrive from can hold such a cube, reaching those
// runs in exactly the per-cube count is impossible. Within one move, this
// can only stop holding when the move also costs the count nothing, so the
// count plus this charge stays consistent.
#pragma once

#include "solver/JointSearch.h"
#include "solver/Region.h"

#include <array>
#include <cstdint>
#include <vector>

namespace talvo::solver {

// A set of region cells, bit (row * RegionCols + col).
using CellSet = std::array<std::uint64_t, 3>;

// Each colour's cubes at region rows and columns, and every cube's cell.
struct CubeLayout {
    std::array<std::array<int, 5>, 5> Rows{};
    std::array<std::array<int, 5>, 5> Cols{};
    CellSet Occupied{};
};

class SupportCharge {
public:
    explicit SupportCharge(int runLength);

    // Whether the charge holds for one run per colour (numbered as the
    // joint search numbers them). Not const: what it learns of one
    // colour's cubes and one run is kept for the next set of runs.
    // What names each colour's cubes in the table of what is known of
    // them, worked out once per layout.
    using Keys = std::array<std::uint64_t, 5>;
    Keys KeysOf(const CubeLayout &cubes, int colours) const;
    bool Charges(const CubeLayout &cubes, const Keys &keys, const Witness &runs, int colours);

private:
    // What one colour's cubes and one run need: every cube's cost for
    // every place, which pairs some cheapest order uses, where their
    // cheapest ways stop, and the sides those ways arrive from.
    struct Fill {
        std::uint64_t Key = ~std::uint64_t{0};
        CellSet Stops{};
        std::uint32_t Cheapest = 0; // bit cube * 5 + place
        std::uint8_t Best = 0;
        // The pairs stranded with only the colour's own support, or none
        // when those leave a cheapest order clear.
        std::uint32_t Risky = 0;
        std::array<std::uint8_t, 25> Cost{};
        std::array<std::uint8_t, 25> Sides{}; // bit 0 up, 1 down, 2 left, 3 right
    };
    std::uint64_t CubesKey(const std::array<int, 5> &rows, const std::array<int, 5> &cols) const;
    const Fill &FillOf(int colour, std::uint64_t cubesKey, const std::array<int, 5> &rows,
                       const std::array<int, 5> &cols, int run);
    void Work(const std::array<int, 5> &rows, const std::array<int, 5> &cols, int run, Fill &fill) const;
    // The least total over one-to-one orders, using only the pairs in `allowed`.
    std::array<int, 32> FrontTotals(const std::array<std::uint8_t, 25> &cost, std::uint32_t allowed) const;
    int Cheapest(const std::array<std::uint8_t, 25> &cost, std::uint32_t allowed) const;
    std::uint32_t Stranded(const Fill &fill, int run, const CellSet &supported, std::uint32_t pairs) const;
    bool Blocked(const Fill &fill, std::uint32_t stranded) const;
    // The least total over all orders, and the pairs (bit cube * 5 +
    // place) that some order of that total uses.
    std::uint32_t CheapestPairs(const std::array<std::uint8_t, 25> &cost, std::uint8_t &best) const;

    int m_runLength;
    int m_horizontalRuns = 0;
    int m_colStarts = 0;
    int m_rowStarts = 0;
    std::vector<CellSet> m_runCells;
    // [run][place][side]: the cell beside that place on that side, or -1.
    std::vector<std::array<std::array<int, 4>, 5>> m_beside;
    // By colour, keyed by the cubes' cells and the run; filled on first use.
    std::array<std::vector<Fill>, 5> m_fills;
};

} // namespace talvo::solver
