// One move more than the per-cube count, for a set of runs whose every
// cheapest filling needs some jump over a cell where no cube can be.
//
// A jump passes over a cube on every cell between its ends. So each jump of
// a cube's cheapest way into its run cell needs cubes on those cells then:
// a cube stands there now, or stops there on its own cheapest way to a run
// cell, or has reached its place in a run there. When every cheapest way
// of some cube passes over a cell none of these can hold, and every
// cheapest order of its colour needs such a cube, reaching those runs in
// exactly the per-cube count is impossible. The same holds for a way that
// lands on a cube that stays: one every cheapest order of its colour
// leaves where it is. Within one move, this can only stop holding when the
// move also costs the count nothing, so the count plus this charge stays
// consistent.
#pragma once

#include "JointSearch.h"
#include "solver/Region.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace talvo::solver {

// A set of region cells, bit (row * RegionCols + col).
using CellSet = std::array<std::uint64_t, 3>;

// What each cube of a colour costs for each place of a run, by pair
// (cube * 5 + place); the last entry stays 0, for the places a shorter run
// lacks.
inline constexpr std::uint8_t NoPair = 25;
using PairCosts = std::array<std::uint8_t, NoPair + 1>;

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

    // What its tables hold now, and the most they can come to with this
    // many colours: each colour's table is made whole on first use.
    std::size_t BytesUsed() const;
    static std::size_t MostBytes(int colours);

private:
    // What a risky pair's ways pass over beyond the colour's own support
    // (one way for a single jump, two for one jump along each axis): the
    // pair is clear when all the cells of one of them are supported and
    // none of its landings is taken.
    // Like Fill, it has no member initialisers (see there).
    struct Need {
        std::uint8_t Pair;
        std::uint8_t Ways;
        std::uint8_t Place;               // the cell the pair's cube ends on
        std::array<std::uint8_t, 2> Corner; // where each way lands first
        std::array<CellSet, 2> Cells;
    };
    // What one colour's cubes and one run need: every cube's cost for
    // every place, which pairs some cheapest order uses, where their
    // cheapest ways stop, and how far the colour's own support clears them.
    // The fields every set of runs reads come first, and the alignment puts
    // them in the record's first two cache lines. No member has an
    // initialiser, so that a table of them is made without writing it: its
    // memory is touched only where a fill is worked out (Work clears the
    // fill first), and a small search pays only for the fills it uses.
    struct alignas(64) Fill {
        std::uint64_t Key;
        std::uint32_t Cheapest;  // bit cube * 5 + place
        std::uint32_t Moving;    // the cheapest pairs whose cube must move
        // The moving pairs stranded with only the colour's own support, and
        // whether some cheapest order clears even so.
        std::uint32_t Risky;
        std::uint8_t Best;
        bool ClearOwn;
        std::uint8_t NeedCount;
        // The cubes' cells and the run's, in region rows and columns.
        std::array<std::uint8_t, 5> CubeRow;
        std::array<std::uint8_t, 5> CubeCol;
        std::array<std::uint8_t, 5> PlaceRow;
        std::array<std::uint8_t, 5> PlaceCol;
        CellSet Stops;
        // Where the cubes stand that every cheapest order leaves there.
        CellSet Staying;
        // Where the ways that clear the pairs that are not risky land.
        CellSet Via;
        PairCosts Cost;
        std::array<Need, 4> Needs;
    };
    std::uint64_t CubesKey(const std::array<int, 5> &rows, const std::array<int, 5> &cols) const;
    const Fill &FillOf(int colour, std::uint64_t cubesKey, const std::array<int, 5> &rows,
                       const std::array<int, 5> &cols, int run);
    void Work(const std::array<int, 5> &rows, const std::array<int, 5> &cols, int run, Fill &fill) const;
    // The least total over one-to-one orders, using only the pairs in `allowed`.
    int Cheapest(const PairCosts &cost, std::uint32_t allowed) const;
    void Own(Fill &fill, int run) const;
    static void KeepNeeds(Fill &fill, const CellSet &own);
    static CellSet Passes(int fromRow, int fromCol, int toRow, int toCol);
    // Of these pairs, those with no cheapest way over supported cells that
    // lands on no taken one; the second asks only the risky pairs.
    std::uint32_t Stranded(const Fill &fill, const CellSet &supported, std::uint32_t pairs, const CellSet &taken) const;
    std::uint32_t StrandedRisky(const Fill &fill, const CellSet &supported, const CellSet &taken) const;
    // Whether some cheapest way passes over supported cells only and lands
    // on none that is taken; the landings of the way found go into `via`.
    static bool Lands(int row, int col, int toRow, int toCol, const CellSet &supported, const CellSet &taken,
                      CellSet *via);
    template <bool Vertical>
    static bool JumpsAlong(int row, int col, int toRow, int toCol, const CellSet &supported, const CellSet &taken,
                           CellSet *via);
    bool Blocked(const Fill &fill, std::uint32_t stranded) const;
    // Cube i's pairs (bit cube * 5 + place) that lie on a cheapest order.
    static std::uint32_t CubePairs(const Fill &fill, int i)
    {
        return fill.Cheapest & (std::uint32_t{0x1F} << (i * 5));
    }
    // The least total over all orders, and the pairs (bit cube * 5 +
    // place) that some order of that total uses.
    std::uint32_t CheapestPairs(const PairCosts &cost, std::uint8_t &best) const;

    int m_runLength;
    int m_horizontalRuns = 0;
    int m_colStarts = 0;
    int m_rowStarts = 0;
    std::vector<CellSet> m_runCells;
    // Every one-to-one order of the cubes onto a run's places: cube i's
    // pair (i * 5 + place, NoPair past the run's length), and all its pairs
    // as bits.
    struct Order {
        std::array<std::uint8_t, 5> Pair{NoPair, NoPair, NoPair, NoPair, NoPair};
        std::uint32_t Pairs = 0;
    };
    std::vector<Order> m_orders;
    // By colour, keyed by the cubes' cells and the run; filled on first use.
    // Which slots hold a fill is kept apart, one bit a slot, so the fills
    // themselves need no clearing.
    std::array<std::unique_ptr<Fill[]>, 5> m_fills;
    std::array<std::vector<std::uint64_t>, 5> m_filled;
};

} // namespace talvo::solver
