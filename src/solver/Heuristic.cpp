// Each move shifts one cube along one axis, so a sum of per-cube costs that
// change by at most one per jump is both admissible and consistent. A run's
// cost splits into the cost of its shared line plus the assignment along it.
// The joint term is the minimum over one run per colour, capped at one more
// than the independent sum: a minimum of consistent estimates stays
// consistent.
#include "solver/Heuristic.h"

#include <algorithm>
#include <bit>
#include <new>

namespace talvo::solver {

Heuristic::Heuristic(int runLength)
    : m_runLength(runLength)
{
    const auto init = [runLength](Axis &axis, int size) {
        axis.Size = size;
        axis.Starts = size - runLength + 1;
        std::size_t entries = 1;
        for (int k = 0; k < runLength; ++k)
            entries *= static_cast<std::size_t>(size);
        axis.Table.reset(static_cast<AxisSummary *>(std::calloc(entries, sizeof(AxisSummary))));
        if (!axis.Table)
            throw std::bad_alloc();
    };
    init(m_rows, RegionRows);
    init(m_cols, RegionCols);

    const auto mark = [](CellMask &mask, int row, int col) {
        const int cell = row * RegionCols + col;
        mask[cell >> 6] |= std::uint64_t{1} << (cell & 63);
    };
    for (int row = 0; row < RegionRows; ++row) {
        for (int start = 0; start < m_cols.Starts; ++start) {
            CellMask mask{};
            for (int k = 0; k < runLength; ++k)
                mark(mask, row, start + k);
            m_runCells.push_back(mask);
        }
    }
    m_horizontalRuns = static_cast<int>(m_runCells.size());
    for (int col = 0; col < RegionCols; ++col) {
        for (int start = 0; start < m_rows.Starts; ++start) {
            CellMask mask{};
            for (int k = 0; k < runLength; ++k)
                mark(mask, start + k, col);
            m_runCells.push_back(mask);
        }
    }
}

void Heuristic::Plan(const int *rows, const int *cols, ColourPlan &plan)
{
    const AxisSummary &r = SummaryOf(m_rows, rows);
    const AxisSummary &c = SummaryOf(m_cols, cols);
    const int horizontal = r.Line + c.Run;
    const int vertical = c.Line + r.Run;
    plan.Cost = std::min(horizontal, vertical);
    plan.Count = 0;
    if (horizontal == plan.Cost)
        for (std::uint32_t lines = r.LineAt; lines != 0; lines &= lines - 1)
            for (std::uint32_t starts = c.RunAt; starts != 0; starts &= starts - 1)
                plan.Runs[plan.Count++] = static_cast<std::uint16_t>(
                    std::countr_zero(lines) * m_cols.Starts + std::countr_zero(starts));
    if (vertical == plan.Cost)
        for (std::uint32_t lines = c.LineAt; lines != 0; lines &= lines - 1)
            for (std::uint32_t starts = r.RunAt; starts != 0; starts &= starts - 1)
                plan.Runs[plan.Count++] = static_cast<std::uint16_t>(
                    m_horizontalRuns + std::countr_zero(lines) * m_rows.Starts + std::countr_zero(starts));
}

int Heuristic::Combine(const ColourPlan *const *plans, int colours) const
{
    // The colour with the fewest choices first prunes the search soonest.
    std::array<const ColourPlan *, 5> order{};
    int sum = 0;
    for (int c = 0; c < colours; ++c) {
        sum += plans[c]->Cost;
        int at = c;
        for (; at > 0 && order[at - 1]->Count > plans[c]->Count; --at)
            order[at] = order[at - 1];
        order[at] = plans[c];
    }
    return sum + (PlaceFrom(order.data(), colours, 0, CellMask{}) ? 0 : 1);
}

bool Heuristic::PlaceFrom(const ColourPlan *const *plans, int colours, int next, const CellMask &used) const
{
    if (next == colours)
        return true;
    const ColourPlan &plan = *plans[next];
    for (int i = 0; i < plan.Count; ++i) {
        const CellMask &cells = m_runCells[plan.Runs[i]];
        if ((cells[0] & used[0]) | (cells[1] & used[1]) | (cells[2] & used[2]))
            continue;
        const CellMask now{used[0] | cells[0], used[1] | cells[1], used[2] | cells[2]};
        if (PlaceFrom(plans, colours, next + 1, now))
            return true;
    }
    return false;
}

const Heuristic::AxisSummary &Heuristic::SummaryOf(Axis &axis, const int *values)
{
    std::array<int, 5> sorted{};
    // Insertion sort: at most five values.
    for (int k = 0; k < m_runLength; ++k) {
        int at = k;
        for (; at > 0 && sorted[at - 1] > values[k]; --at)
            sorted[at] = sorted[at - 1];
        sorted[at] = values[k];
    }
    std::size_t key = 0;
    for (int k = m_runLength - 1; k >= 0; --k)
        key = key * static_cast<std::size_t>(axis.Size) + static_cast<std::size_t>(sorted[k]);
    AxisSummary &summary = axis.Table[key];
    if (summary.Known == 0)
        summary = Summarise(axis, sorted);
    return summary;
}

Heuristic::AxisSummary Heuristic::Summarise(const Axis &axis, const std::array<int, 5> &sorted) const
{
    AxisSummary summary;
    summary.Known = 1;
    summary.Line = summary.Run = 0xFF;
    for (int at = 0; at < axis.Size; ++at) {
        int cost = 0;
        for (int k = 0; k < m_runLength; ++k)
            cost += StepCost(sorted[k] - at);
        if (cost < summary.Line) {
            summary.Line = static_cast<std::uint8_t>(cost);
            summary.LineAt = 0;
        }
        if (cost == summary.Line)
            summary.LineAt |= std::uint32_t{1} << at;
    }
    for (int start = 0; start < axis.Starts; ++start) {
        const int cost = CheapestAssignment(sorted, start);
        if (cost < summary.Run) {
            summary.Run = static_cast<std::uint8_t>(cost);
            summary.RunAt = 0;
        }
        if (cost == summary.Run)
            summary.RunAt |= std::uint32_t{1} << start;
    }
    return summary;
}

// Exact minimum over all one-to-one assignments of the values to the places
// start..start+N-1: a subset dynamic programme, at most 5 x 32 states.
int Heuristic::CheapestAssignment(const std::array<int, 5> &values, int start) const
{
    constexpr int Unreached = 1000;
    const int full = (1 << m_runLength) - 1;
    std::array<int, 32> best{};
    best.fill(Unreached);
    best[0] = 0;
    for (int used = 0; used < full; ++used) {
        if (best[used] == Unreached)
            continue;
        const int k = std::popcount(static_cast<unsigned>(used));
        for (int place = 0; place < m_runLength; ++place) {
            if (used & (1 << place))
                continue;
            const int next = used | (1 << place);
            best[next] = std::min(best[next], best[used] + StepCost(values[k] - (start + place)));
        }
    }
    return best[full];
}

} // namespace talvo::solver
