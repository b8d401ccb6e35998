// The admissible, consistent estimate of the moves still needed: per colour,
// the cheapest way to bring its cubes into any straight run of N cells, and
// up to four moves more when the colours' cheapest runs cannot lie apart and
// together form one group, as the runs of a solved board do.
#pragma once

#include "JointSearch.h"
#include "solver/Region.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace talvo::solver {

class Heuristic {
public:
    explicit Heuristic(int runLength);

    // For one axis and a multiset of coordinates on it: the cheapest cost of
    // bringing them all to one line and of spreading them over one window of
    // N places, and where each minimum is reached (bit i: position or window
    // start i).
    struct AxisSummary {
        std::uint8_t Known = 0;
        std::uint8_t Line = 0;
        std::uint8_t Run = 0;
        // [e]: the places that cost e moves more than the cheapest.
        std::array<std::uint32_t, MaxExtra + 1> LineAt{};
        std::array<std::uint32_t, MaxExtra + 1> RunAt{};
        // How many places each of those holds.
        std::array<std::uint8_t, MaxExtra + 1> LinesAt{};
        std::array<std::uint8_t, MaxExtra + 1> RunsAt{};
    };
    // One colour's coordinates on one axis in rising order; places past the
    // run length hold Beyond, which lies past every coordinate.
    using Coordinates = std::array<int, 5>;
    static constexpr int Beyond = 31;
    static_assert(Beyond >= RegionCols);
    Coordinates Sorted(const int *values) const;
    // The same for values already in rising order, as a scan row by row
    // meets each colour's rows.
    Coordinates Ordered(const int *values) const
    {
        Coordinates ordered;
        ordered.fill(Beyond);
        std::copy_n(values, m_runLength, ordered.begin());
        return ordered;
    }
    // The coordinates with one `from` changed to `to`, still in order.
    static Coordinates Moved(const Coordinates &sorted, int from, int to);
    const AxisSummary &RowsSummary(const Coordinates &rows) { return SummaryOf(m_rows, rows); }
    const AxisSummary &ColsSummary(const Coordinates &cols) { return SummaryOf(m_cols, cols); }
    // The colour's cost alone, without its runs.
    static int CostOf(const AxisSummary &rows, const AxisSummary &cols)
    {
        return std::min(rows.Line + cols.Run, cols.Line + rows.Run);
    }
    // Lists the runs a plan from these two summaries of one colour's rows and
    // columns lacks up to `maxExtra` (at most MaxExtra) above the cheapest; a
    // plan with no levels starts afresh.
    void ExtendPlan(const AxisSummary &rows, const AxisSummary &cols, ColourPlan &plan, int maxExtra) const;

    // The plan for one colour whose cubes stand at these region rows and
    // columns (0-based, one per cube of a run, in any order).
    void Plan(const int *rows, const int *cols, ColourPlan &plan);

    // The sum of the colours' costs, raised by the least extra (at most
    // JointCap) with which one run per colour can be chosen so that no
    // two share a cell and together they form one group, as a solved
    // board's cubes do. A caller that knows the answer lies in
    // lowest..highest (a neighbour's estimate minus and plus one) saves the
    // searches outside that range; a value at or above highest comes back
    // as highest or more.
    int Combine(const ColourPlan *const *plans, int colours, int lowest = 0, int highest = 1000,
                Witness *witness = nullptr) const;

    // Whether one run per colour can be chosen, with extras adding up to at
    // most the budget, so that no two share a cell: what Combine asks
    // without the single group, so a set that fails here fails there too.
    bool FitApart(const ColourPlan *const *plans, int colours, int budget) const;

    // See JointSearch::AnyAccepted.
    bool AnyAccepted(const ColourPlan *const *plans, int colours, int budget, const RunFilter &filter,
                     const Witness *refused) const
    {
        return m_joint.AnyAccepted(plans, colours, budget, filter, refused);
    }

    // How much more than the colour's cheapest it costs to bring the colour's
    // cubes, summarised by these rows and columns, into this run; more than
    // MaxExtra comes back as Unlisted.
    int RunExtra(const AxisSummary &rows, const AxisSummary &cols, int run) const;
    static constexpr int Unlisted = 100;

    // The bytes its tables hold, all sized at the start.
    std::size_t BytesUsed() const;

private:
    // Filled as the search meets each multiset of coordinates.
    struct Axis {
        int Size = 0;
        int Starts = 0;
        std::vector<AxisSummary> Table;
    };

    const AxisSummary &SummaryOf(Axis &axis, const Coordinates &sorted);
    AxisSummary Summarise(const Axis &axis, const std::array<int, 5> &sorted);
    int AssignmentCost(const std::array<int, 5> &values, int start);
    int CheapestAssignment(const std::array<int, 5> &values, int start) const;
    void AddRuns(RunSet &runs, std::uint32_t lines, std::uint32_t starts, bool horizontal) const;

    int m_runLength;
    // [k][v]: what coordinate v in place k adds to a multiset's table key,
    // nothing for Beyond, so that every key is the same five-term sum.
    std::array<std::array<std::uint32_t, Beyond + 1>, 5> m_keyTerms{};
    Axis m_rows;
    Axis m_cols;
    int m_horizontalRuns = 0;
    // Cheapest assignment costs, plus one (0: not yet known).
    std::vector<std::uint8_t> m_assignmentCosts;
    JointSearch m_joint;
};

// In the header: the search asks it of most children.
inline int Heuristic::RunExtra(const AxisSummary &rows, const AxisSummary &cols, int run) const
{
    const auto extraAt = [](const std::array<std::uint32_t, MaxExtra + 1> &at, int place) {
        for (int e = 0; e <= MaxExtra; ++e)
            if ((at[e] >> place) & 1U)
                return e;
        return Unlisted;
    };
    const bool horizontal = run < m_horizontalRuns;
    const AxisSummary &across = horizontal ? rows : cols; // the axis that fixes the line
    const AxisSummary &along = horizontal ? cols : rows;
    const int perLine = horizontal ? m_cols.Starts : m_rows.Starts;
    const int index = horizontal ? run : run - m_horizontalRuns;
    const int lineExtra = extraAt(across.LineAt, index / perLine);
    const int runExtra = extraAt(along.RunAt, index % perLine);
    if (lineExtra == Unlisted || runExtra == Unlisted)
        return Unlisted;
    const int extra = across.Line + lineExtra + along.Run + runExtra - CostOf(rows, cols);
    return extra <= MaxExtra ? extra : Unlisted;
}

// One pass of insertion from where `from` stood; in the header, as the
// summary lookup, since every child needs one.
inline Heuristic::Coordinates Heuristic::Moved(const Coordinates &sorted, int from, int to)
{
    Coordinates moved = sorted;
    std::size_t at = 0;
    while (moved[at] != from)
        ++at;
    for (; at > 0 && moved[at - 1] > to; --at)
        moved[at] = moved[at - 1];
    for (; at + 1 < moved.size() && moved[at + 1] < to; ++at)
        moved[at] = moved[at + 1];
    moved[at] = to;
    return moved;
}

// In the header: every child looks up one or two summaries, and the lookup
// is a few loads once the table holds the entry.
inline const Heuristic::AxisSummary &Heuristic::SummaryOf(Axis &axis, const Coordinates &sorted)
{
    // The rank of the multiset among all multisets of its size: sorted[k] + k
    // rises strictly, and the combinatorial number system numbers those
    // densely, so the table holds no unused entries and stays in cache.
    const std::size_t key = m_keyTerms[0][sorted[0]] + m_keyTerms[1][sorted[1]] + m_keyTerms[2][sorted[2]] +
                            m_keyTerms[3][sorted[3]] + m_keyTerms[4][sorted[4]];
    AxisSummary &summary = axis.Table[key];
    if (summary.Known == 0)
        summary = Summarise(axis, sorted);
    return summary;
}

} // namespace talvo::solver
