// The admissible, consistent estimate of the moves still needed: per colour,
// the cheapest way to bring its cubes into any straight run of N cells, and
// one move more when the colours' cheapest runs cannot all lie apart.
#pragma once

#include "solver/Region.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace talvo::solver {

// Every horizontal and vertical run of the shortest length (2) fits here.
inline constexpr int MaxRuns = RegionRows * RegionCols * 2;

// What one colour needs: its cheapest cost and every run that achieves it.
struct ColourPlan {
    int Cost = 0;
    int Count = 0;
    std::array<std::uint16_t, MaxRuns> Runs{};
};

class Heuristic {
public:
    explicit Heuristic(int runLength);

    int RunLength() const { return m_runLength; }

    // The plan for one colour whose cubes stand at these region rows and
    // columns (0-based, RunLength() of each, in any order).
    void Plan(const int *rows, const int *cols, ColourPlan &plan);

    // The sum of the colours' costs, plus one when no choice of one cheapest
    // run per colour keeps every pair of runs apart: the cubes of different
    // colours can never share a cell.
    int Combine(const ColourPlan *const *plans, int colours) const;

private:
    using CellMask = std::array<std::uint64_t, 3>;

    // For one axis and a multiset of coordinates on it: the cheapest cost of
    // bringing them all to one line and of spreading them over one window of
    // N places, and where each minimum is reached (bit i: position or window
    // start i).
    struct AxisSummary {
        std::uint8_t Known = 0;
        std::uint8_t Line = 0;
        std::uint8_t Run = 0;
        std::uint32_t LineAt = 0;
        std::uint32_t RunAt = 0;
    };
    struct FreeMemory {
        void operator()(AxisSummary *p) const { std::free(p); }
    };
    // Zeroed pages from the system: only the entries a search meets are
    // ever touched, which keeps setting up a solver cheap.
    struct Axis {
        int Size = 0;
        int Starts = 0;
        std::unique_ptr<AxisSummary[], FreeMemory> Table; // indexed by the sorted values in base Size
    };

    const AxisSummary &SummaryOf(Axis &axis, const int *values);
    AxisSummary Summarise(const Axis &axis, const std::array<int, 5> &sorted) const;
    int CheapestAssignment(const std::array<int, 5> &values, int start) const;
    bool PlaceFrom(const ColourPlan *const *plans, int colours, int next, const CellMask &used) const;

    int m_runLength;
    Axis m_rows;
    Axis m_cols;
    int m_horizontalRuns = 0;
    std::vector<CellMask> m_runCells;
};

// Moving a coordinate by d costs at least this many moves: every jump covers
// two or more cells, so a net step of one takes two jumps.
constexpr int StepCost(int d)
{
    return d == 0 ? 0 : (d == 1 || d == -1) ? 2 : 1;
}

} // namespace talvo::solver
