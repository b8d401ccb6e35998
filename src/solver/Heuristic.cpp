// Each move shifts one cube along one axis, so a sum of per-cube costs that
// change by at most one per jump is both admissible and consistent. A run's
// cost splits into the cost of its shared line plus the assignment along it.
// The joint term is the minimum over one run per colour that no two share a
// cell and that form one group, capped at JointCap more than the independent
// sum: a minimum of consistent estimates stays consistent.
#include "solver/Heuristic.h"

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
{
    const auto init = [runLength](Axis &axis, int size) {
        axis.Size = size;
        axis.Starts = size - runLength + 1;
        axis.Table.assign(Binomial.Value[size + runLength - 1][runLength], AxisSummary{});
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
    std::vector<CellMask> halos;
    for (const CellMask &cells : m_runCells) {
        CellMask halo{};
        for (int cell = 0; cell < RegionCells; ++cell) {
            if (!((cells[cell >> 6] >> (cell & 63)) & 1U))
                continue;
            const int row = cell / RegionCols;
            const int col = cell % RegionCols;
            if (row > 0)
                mark(halo, row - 1, col);
            if (row + 1 < RegionRows)
                mark(halo, row + 1, col);
            if (col > 0)
                mark(halo, row, col - 1);
            if (col + 1 < RegionCols)
                mark(halo, row, col + 1);
        }
        halos.push_back(halo);
    }
    m_touching.assign(m_runCells.size(), {});
    for (std::size_t i = 0; i < m_runCells.size(); ++i) {
        for (std::size_t j = 0; j < m_runCells.size(); ++j) {
            const CellMask &a = m_runCells[i];
            const CellMask &b = m_runCells[j];
            const bool overlap = (a[0] & b[0]) | (a[1] & b[1]) | (a[2] & b[2]);
            const bool side = (halos[i][0] & b[0]) | (halos[i][1] & b[1]) | (halos[i][2] & b[2]);
            if (side && !overlap)
                m_touching[i][j >> 6] |= std::uint64_t{1} << (j & 63);
        }
    }
}

void Heuristic::Plan(const int *rows, const int *cols, ColourPlan &plan)
{
    Plan(SummaryOf(m_rows, rows), SummaryOf(m_cols, cols), plan);
}

int Heuristic::CostOf(const AxisSummary &rows, const AxisSummary &cols)
{
    return std::min(rows.Line + cols.Run, cols.Line + rows.Run);
}

void Heuristic::Plan(const AxisSummary &r, const AxisSummary &c, ColourPlan &plan, int maxExtra) const
{
    const int horizontal = r.Line + c.Run;
    const int vertical = c.Line + r.Run;
    plan.Cost = CostOf(r, c);
    plan.Count = 0;
    // Cheapest first, so that a search with little budget left stops early.
    const auto add = [&](int extra, int base, const AxisSummary &line, const AxisSummary &run, bool isHorizontal) {
        for (int i = 0; i <= extra - (base - plan.Cost); ++i)
            AddRuns(plan, extra, line.LineAt[i], run.RunAt[extra - (base - plan.Cost) - i], isHorizontal);
    };
    for (int extra = 0; extra <= maxExtra; ++extra) {
        add(extra, horizontal, r, c, true);
        add(extra, vertical, c, r, false);
    }
}

void Heuristic::AddRuns(ColourPlan &plan, int extra, std::uint32_t lines, std::uint32_t starts,
                        bool horizontal) const
{
    const int base = horizontal ? 0 : m_horizontalRuns;
    const int perLine = horizontal ? m_cols.Starts : m_rows.Starts;
    for (; lines != 0; lines &= lines - 1) {
        for (std::uint32_t s = starts; s != 0; s &= s - 1) {
            plan.Runs[plan.Count] =
                static_cast<std::uint16_t>(base + std::countr_zero(lines) * perLine + std::countr_zero(s));
            plan.Extra[plan.Count++] = static_cast<std::uint8_t>(extra);
        }
    }
}

int Heuristic::Combine(const ColourPlan *const *plans, int colours, int lowest, int highest,
                       Witness *witness) const
{
    int sum = 0;
    for (int c = 0; c < colours; ++c)
        sum += plans[c]->Cost;
    const int first = std::max(lowest - sum, 0);
    const int last = std::clamp(highest - sum, 0, JointCap);
    if (first >= last)
        return sum + last;
    // The colour with the fewest choices first prunes the search soonest.
    std::array<const ColourPlan *, 5> order{};
    for (int c = 0; c < colours; ++c) {
        int at = c;
        for (; at > 0 && order[at - 1]->Count > plans[c]->Count; --at)
            order[at] = order[at - 1];
        order[at] = plans[c];
    }
    for (int budget = first; budget < last; ++budget) {
        std::array<int, 5> chosen{};
        std::array<unsigned, 5> links{};
        if (PlaceFrom(order.data(), colours, 0, CellMask{}, budget, chosen, links)) {
            if (witness) {
                for (int c = 0; c < colours; ++c)
                    (*witness)[c] = static_cast<std::uint16_t>(
                        chosen[std::find(order.begin(), order.begin() + colours, plans[c]) - order.begin()]);
            }
            return sum + budget;
        }
    }
    return sum + last;
}

int Heuristic::RunExtra(const AxisSummary &rows, const AxisSummary &cols, int run) const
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

bool Heuristic::Touching(int run, int other) const
{
    return (m_touching[static_cast<std::size_t>(run)][static_cast<unsigned>(other) >> 6] >> (other & 63)) & 1U;
}

// Whether runs 0..last form one group when run `last` touches the runs in
// `touched` and `links` holds the contacts among the others.
bool Heuristic::AllJoined(std::array<unsigned, 5> links, int last, unsigned touched)
{
    links[last] = touched;
    for (unsigned bits = touched; bits != 0; bits &= bits - 1)
        links[std::countr_zero(bits)] |= 1U << last;
    unsigned joined = 1;
    for (unsigned grown = 1; grown != 0;) {
        unsigned reached = 0;
        for (unsigned bits = grown; bits != 0; bits &= bits - 1)
            reached |= links[static_cast<std::size_t>(std::countr_zero(bits))];
        grown = reached & ~joined;
        joined |= grown;
    }
    return joined == (2U << last) - 1;
}

// Depth-first over the colours, keeping which placed runs touch (`links`,
// bit j of links[i]); the last colour's run only has to join every group,
// and how it touches the others decides that, so each pattern is worked
// out once.
bool Heuristic::PlaceFrom(const ColourPlan *const *plans, int colours, int next, const CellMask &used,
                          int budget, std::array<int, 5> &chosen, std::array<unsigned, 5> &links) const
{
    const ColourPlan &plan = *plans[next];
    const bool last = next + 1 == colours;
    std::array<std::int8_t, 16> joins{};
    joins.fill(-1);
    for (int i = 0; i < plan.Count && plan.Extra[i] <= budget; ++i) {
        const int run = plan.Runs[i];
        const CellMask &cells = m_runCells[static_cast<std::size_t>(run)];
        if ((cells[0] & used[0]) | (cells[1] & used[1]) | (cells[2] & used[2]))
            continue;
        unsigned touched = 0;
        for (int j = 0; j < next; ++j)
            touched |= Touching(run, chosen[j]) ? 1U << j : 0U;
        if (last) {
            std::int8_t &joined = joins[touched];
            if (joined < 0)
                joined = AllJoined(links, next, touched) ? 1 : 0;
            if (joined == 1) {
                chosen[next] = run;
                return true;
            }
            continue;
        }
        chosen[next] = run;
        links[next] = touched;
        for (unsigned bits = touched; bits != 0; bits &= bits - 1)
            links[std::countr_zero(bits)] |= 1U << next;
        const CellMask now{used[0] | cells[0], used[1] | cells[1], used[2] | cells[2]};
        if (PlaceFrom(plans, colours, next + 1, now, budget - plan.Extra[i], chosen, links))
            return true;
        for (unsigned bits = touched; bits != 0; bits &= bits - 1)
            links[std::countr_zero(bits)] &= ~(1U << next);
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
    // The rank of the multiset among all multisets of its size: sorted[k] + k
    // rises strictly, and the combinatorial number system numbers those
    // densely, so the table holds no unused entries and stays in cache.
    std::size_t key = 0;
    for (int k = 0; k < m_runLength; ++k)
        key += Binomial.Value[sorted[k] + k][k + 1];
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
        runCost[start] = CheapestAssignment(sorted, start);
        summary.Run = std::min<std::uint8_t>(summary.Run, static_cast<std::uint8_t>(runCost[start]));
    }
    for (int at = 0; at < axis.Size; ++at)
        if (lineCost[at] - summary.Line <= MaxExtra)
            summary.LineAt[lineCost[at] - summary.Line] |= std::uint32_t{1} << at;
    for (int start = 0; start < axis.Starts; ++start)
        if (runCost[start] - summary.Run <= MaxExtra)
            summary.RunAt[runCost[start] - summary.Run] |= std::uint32_t{1} << start;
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
