// Each move shifts one cube along one axis, so a sum of per-cube costs that
// change by at most one per jump is both admissible and consistent. A run's
// cost splits into the cost of its shared line plus the assignment along it.
// The joint term is the minimum over one run per colour that no two share a
// cell and that form one group, capped at JointCap more than the independent
// sum: a minimum of consistent estimates stays consistent.
#include "Heuristic.h"

#include "Position.h"
#include "SubsetSize.h"

#include <algorithm>
#include <bit>

namespace talvo::solver {

namespace {

// Binomial coefficients C(n, k) for every n and k the table keys need.
struct Binomials {
    std::array<std::array<std::size_t, 6>, RegionCols + 5> Value{};
    constexpr Binomials()
    {
        for (std::size_t n = 0; n < Value.size(); ++n) {
            Value[n][0] = 1;
            for (std::size_t k = 1; k < Value[n].size(); ++k)
                Value[n][k] = n == 0 ? 0 : Value[n - 1][k - 1] + Value[n - 1][k];
        }
    }
};
constexpr Binomials Binomial{};

} // namespace

Heuristic::Heuristic(int runLength)
    : m_runLength(runLength)
    , m_joint(runLength)
{
    for (int k = 0; k < runLength; ++k)
        for (int v = 0; v < RegionCols; ++v)
            m_keyTerms[k][v] = static_cast<std::uint32_t>(Binomial.Value[v + k][k + 1]);
    const auto init = [runLength](Axis &axis, int size) {
        axis.Size = size;
        axis.Starts = size - runLength + 1;
        axis.Table.assign(Binomial.Value[size + runLength - 1][runLength], AxisSummary{});
    };
    // Clipped values take runLength + 4 places.
    m_assignmentCosts.assign(Binomial.Value[2 * runLength + 3][runLength], 0);
    init(m_rows, RegionRows);
    init(m_cols, RegionCols);

    m_horizontalRuns = RegionRows * m_cols.Starts;
}

void Heuristic::Plan(const int *rows, const int *cols, ColourPlan &plan)
{
    plan.Levels = 0;
    ExtendPlan(SummaryOf(m_rows, Sorted(rows)), SummaryOf(m_cols, Sorted(cols)), plan, MaxExtra);
}

void Heuristic::ExtendPlan(const AxisSummary &r, const AxisSummary &c, ColourPlan &plan, int maxExtra) const
{
    const int horizontal = r.Line + c.Run;
    const int vertical = c.Line + r.Run;
    plan.Cost = CostOf(r, c);
    const auto add = [&](RunSet &runs, int extra, int base, const AxisSummary &line, const AxisSummary &run,
                         bool isHorizontal) {
        const int left = extra - (base - plan.Cost);
        for (int i = 0; i <= left; ++i) {
            AddRuns(runs, line.LineAt[i], run.RunAt[left - i], isHorizontal);
            plan.Count[static_cast<std::size_t>(extra)] += line.LinesAt[i] * run.RunsAt[left - i];
        }
    };
    for (int extra = plan.Levels; extra <= maxExtra; ++extra) {
        RunSet &runs = plan.Runs[static_cast<std::size_t>(extra)];
        runs = RunSet{};
        plan.Count[static_cast<std::size_t>(extra)] = extra == 0 ? 0 : plan.Count[static_cast<std::size_t>(extra) - 1];
        add(runs, extra, horizontal, r, c, true);
        add(runs, extra, vertical, c, r, false);
        RunSet &within = plan.Within[static_cast<std::size_t>(extra)];
        within = runs;
        if (extra > 0) {
            for (int w = 0; w < RunWords; ++w)
                within[w] |= plan.Within[static_cast<std::size_t>(extra) - 1][w];
        }
    }
    plan.Levels = std::max(plan.Levels, maxExtra + 1);
}

// Each line's runs are consecutive in the numbering, so a line adds its
// window starts as one shifted word. Inline: it runs a few times per plan
// level, and a call would cost as much as its few words.
inline void Heuristic::AddRuns(RunSet &runs, std::uint32_t lines, std::uint32_t starts, bool horizontal) const
{
    const int base = horizontal ? 0 : m_horizontalRuns;
    const int perLine = horizontal ? m_cols.Starts : m_rows.Starts;
    for (; lines != 0; lines &= lines - 1) {
        const int at = base + std::countr_zero(lines) * perLine;
        const int shift = at & 63;
        runs[static_cast<std::size_t>(at >> 6)] |= std::uint64_t{starts} << shift;
        if (shift + perLine > 64)
            runs[static_cast<std::size_t>(at >> 6) + 1] |= std::uint64_t{starts} >> (64 - shift);
    }
}

int Heuristic::Combine(const ColourPlan *const *plans, int colours, int lowest, int highest,
                       Witness *witness) const
{
    return m_joint.Combine(plans, colours, lowest, highest, witness);
}

bool Heuristic::FitApart(const ColourPlan *const *plans, int colours, int budget) const
{
    return m_joint.FitApart(plans, colours, budget);
}

std::size_t Heuristic::BytesUsed() const
{
    return (m_rows.Table.capacity() + m_cols.Table.capacity()) * sizeof(AxisSummary) +
           m_assignmentCosts.capacity();
}

Heuristic::Coordinates Heuristic::Sorted(const int *values) const
{
    Coordinates sorted;
    sorted.fill(Beyond);
    // Insertion sort: at most five values.
    for (int k = 0; k < m_runLength; ++k) {
        int at = k;
        for (; at > 0 && sorted[at - 1] > values[k]; --at)
            sorted[at] = sorted[at - 1];
        sorted[at] = values[k];
    }
    return sorted;
}

Heuristic::AxisSummary Heuristic::Summarise(const Axis &axis, const std::array<int, 5> &sorted)
{
    AxisSummary summary;
    summary.Known = 1;
    summary.Line = summary.Run = 0xFF;
    std::array<int, RegionCols> lineCost{};
    std::array<int, RegionCols> runCost{};
    for (int at = 0; at < axis.Size; ++at) {
        int cost = 0;
        for (int k = 0; k < m_runLength; ++k)
            cost += StepCost(sorted[k] - at);
        lineCost[at] = cost;
        summary.Line = std::min<std::uint8_t>(summary.Line, static_cast<std::uint8_t>(cost));
    }
    for (int start = 0; start < axis.Starts; ++start) {
        runCost[start] = AssignmentCost(sorted, start);
        summary.Run = std::min<std::uint8_t>(summary.Run, static_cast<std::uint8_t>(runCost[start]));
    }
    for (int at = 0; at < axis.Size; ++at)
        if (lineCost[at] - summary.Line <= MaxExtra)
            summary.LineAt[lineCost[at] - summary.Line] |= std::uint32_t{1} << at;
    for (int start = 0; start < axis.Starts; ++start)
        if (runCost[start] - summary.Run <= MaxExtra)
            summary.RunAt[runCost[start] - summary.Run] |= std::uint32_t{1} << start;
    for (int e = 0; e <= MaxExtra; ++e) {
        summary.LinesAt[e] = static_cast<std::uint8_t>(std::popcount(summary.LineAt[e]));
        summary.RunsAt[e] = static_cast<std::uint8_t>(std::popcount(summary.RunAt[e]));
    }
    return summary;
}

// Only where the values lie next to the places matters: a value two or more
// before the first place, or after the last, costs one at every place. So
// the costs are kept by the values relative to the start, clipped there,
// numbered as SummaryOf numbers multisets.
int Heuristic::AssignmentCost(const std::array<int, 5> &values, int start)
{
    std::array<int, 5> near{};
    std::size_t key = 0;
    for (int k = 0; k < m_runLength; ++k) {
        near[k] = std::clamp(values[k] - start, -2, m_runLength + 1) + 2;
        key += Binomial.Value[near[k] + k][k + 1];
    }
    std::uint8_t &known = m_assignmentCosts[key];
    if (known == 0)
        known = static_cast<std::uint8_t>(1 + CheapestAssignment(near, 2));
    return known - 1;
}

// Exact minimum over all one-to-one assignments of the values to the places
// start..start+N-1: a subset dynamic programme, at most 5 x 32 states. The
// first k values fill any k places, so every subset is reached.
int Heuristic::CheapestAssignment(const std::array<int, 5> &values, int start) const
{
    const int full = (1 << m_runLength) - 1;
    std::array<std::array<int, 5>, 5> cost{};
    for (int k = 0; k < m_runLength; ++k)
        for (int place = 0; place < m_runLength; ++place)
            cost[k][place] = StepCost(values[k] - (start + place));
    std::array<int, 32> best{};
    best.fill(1000);
    best[0] = 0;
    for (int used = 0; used < full; ++used) {
        const std::array<int, 5> &next = cost[static_cast<std::size_t>(SubsetSize.Value[used])];
        for (int place = 0; place < m_runLength; ++place) {
            const int with = used | (1 << place);
            if (with != used)
                best[with] = std::min(best[with], best[used] + next[place]);
        }
    }
    return best[full];
}

} // namespace talvo::solver
