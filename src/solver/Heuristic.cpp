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

// How many places each subset of a run's five holds; std::popcount is a
// library call on baseline x86-64.
struct SubsetSizes {
    std::array<std::uint8_t, 32> Value{};
    constexpr SubsetSizes()
    {
        for (std::size_t s = 1; s < Value.size(); ++s)
            Value[s] = static_cast<std::uint8_t>(Value[s & (s - 1)] + 1);
    }
};
constexpr SubsetSizes SubsetSize{};

} // namespace

Heuristic::Heuristic(int runLength)
    : m_runLength(runLength)
{
    const auto init = [runLength](Axis &axis, int size) {
        axis.Size = size;
        axis.Starts = size - runLength + 1;
        axis.Table.assign(Binomial.Value[size + runLength - 1][runLength], AxisSummary{});
    };
    // Clipped values take runLength + 4 places.
    m_assignmentCosts.assign(Binomial.Value[2 * runLength + 3][runLength], 0);
    init(m_rows, RegionRows);
    init(m_cols, RegionCols);

    const auto mark = [](CellMask &mask, int row, int col) {
        const int cell = row * RegionCols + col;
        mask[cell >> 6] |= std::uint64_t{1} << (cell & 63);
    };
    std::vector<CellMask> runCells;
    for (int row = 0; row < RegionRows; ++row) {
        for (int start = 0; start < m_cols.Starts; ++start) {
            CellMask mask{};
            for (int k = 0; k < runLength; ++k)
                mark(mask, row, start + k);
            runCells.push_back(mask);
        }
    }
    m_horizontalRuns = static_cast<int>(runCells.size());
    for (int col = 0; col < RegionCols; ++col) {
        for (int start = 0; start < m_rows.Starts; ++start) {
            CellMask mask{};
            for (int k = 0; k < runLength; ++k)
                mark(mask, start + k, col);
            runCells.push_back(mask);
        }
    }
    std::vector<CellMask> halos;
    for (const CellMask &cells : runCells) {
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
    m_overlapping.assign(runCells.size(), {});
    m_touching.assign(runCells.size(), {});
    for (std::size_t i = 0; i < runCells.size(); ++i) {
        for (std::size_t j = 0; j < runCells.size(); ++j) {
            const CellMask &a = runCells[i];
            const CellMask &b = runCells[j];
            const bool overlap = (a[0] & b[0]) | (a[1] & b[1]) | (a[2] & b[2]);
            const bool side = (halos[i][0] & b[0]) | (halos[i][1] & b[1]) | (halos[i][2] & b[2]);
            const std::uint64_t bit = std::uint64_t{1} << (j & 63);
            if (overlap)
                m_overlapping[i][j >> 6] |= bit;
            else if (side)
                m_touching[i][j >> 6] |= bit;
        }
    }
}

void Heuristic::Plan(const int *rows, const int *cols, ColourPlan &plan)
{
    Plan(SummaryOf(m_rows, Sorted(rows)), SummaryOf(m_cols, Sorted(cols)), plan);
}

int Heuristic::CostOf(const AxisSummary &rows, const AxisSummary &cols)
{
    return std::min(rows.Line + cols.Run, cols.Line + rows.Run);
}

void Heuristic::Plan(const AxisSummary &r, const AxisSummary &c, ColourPlan &plan, int maxExtra) const
{
    plan.Levels = 0;
    ExtendPlan(r, c, plan, maxExtra);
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
    }
    plan.Levels = std::max(plan.Levels, maxExtra + 1);
}

// Each line's runs are consecutive in the numbering, so a line adds its
// window starts as one shifted word.
void Heuristic::AddRuns(RunSet &runs, std::uint32_t lines, std::uint32_t starts, bool horizontal) const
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

// The colour with the fewest choices within the budget first prunes a
// search soonest.
std::array<const ColourPlan *, 5> Heuristic::FewestFirst(const ColourPlan *const *plans, int colours, int budget)
{
    const auto choices = [budget](const ColourPlan *plan) {
        return plan->Count[static_cast<std::size_t>(std::min(budget, plan->Levels - 1))];
    };
    std::array<const ColourPlan *, 5> order{};
    for (int c = 0; c < colours; ++c) {
        int at = c;
        for (; at > 0 && choices(order[at - 1]) > choices(plans[c]); --at)
            order[at] = order[at - 1];
        order[at] = plans[c];
    }
    return order;
}

bool Heuristic::FitApart(const ColourPlan *const *plans, int colours, int budget) const
{
    const std::array<const ColourPlan *, 5> order = FewestFirst(plans, colours, budget);
    return colours == 0 || ApartFrom(order.data(), colours, 0, RunSet{}, budget);
}

bool Heuristic::ApartFrom(const ColourPlan *const *plans, int colours, int next, const RunSet &blocked,
                          int budget) const
{
    const ColourPlan &plan = *plans[next];
    for (int extra = 0; extra <= budget && extra < plan.Levels; ++extra) {
        for (int w = 0; w < RunWords; ++w) {
            for (std::uint64_t bits = plan.Runs[static_cast<std::size_t>(extra)][w] & ~blocked[w]; bits != 0;
                 bits &= bits - 1) {
                if (next + 1 == colours)
                    return true;
                const RunSet &covers = m_overlapping[static_cast<std::size_t>(w * 64 + std::countr_zero(bits))];
                RunSet now;
                for (int k = 0; k < RunWords; ++k)
                    now[k] = blocked[k] | covers[k];
                if (CanStillFinish(plans, next + 1, colours, now, Groups{}, budget - extra) &&
                    ApartFrom(plans, colours, next + 1, now, budget - extra))
                    return true;
            }
        }
    }
    return false;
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
    for (int budget = first; budget < last; ++budget) {
        const std::array<const ColourPlan *, 5> order = FewestFirst(plans, colours, budget);
        std::array<int, 5> chosen{};
        if (PlaceFrom(order.data(), colours, 0, RunSet{}, Groups{}, budget, chosen)) {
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

// The groups after placing a run: those it touches merge with it.
Heuristic::Groups Heuristic::Join(const Groups &groups, int run) const
{
    Groups joined;
    RunSet near = m_touching[static_cast<std::size_t>(run)];
    for (int g = 0; g < groups.Count; ++g) {
        const RunSet &touch = groups.Touch[static_cast<std::size_t>(g)];
        if ((touch[static_cast<unsigned>(run) >> 6] >> (run & 63)) & 1U) {
            for (int w = 0; w < RunWords; ++w)
                near[w] |= touch[w];
        } else {
            joined.Touch[static_cast<std::size_t>(joined.Count++)] = touch;
        }
    }
    joined.Touch[static_cast<std::size_t>(joined.Count++)] = near;
    return joined;
}

// Whether every colour from `from` on still has a free run, the least extra
// of each, added up, stays within the budget, and every group touches a free
// run of some such colour: a necessary condition that ends most hopeless
// branches before they grow.
bool Heuristic::CanStillFinish(const ColourPlan *const *plans, int from, int colours, const RunSet &blocked,
                               const Groups &groups, int budget)
{
    int spent = 0;
    RunSet reach{};
    for (int c = from; c < colours; ++c) {
        const ColourPlan &plan = *plans[c];
        int least = -1;
        // The colours before this one take at least `spent`.
        for (int extra = 0; extra <= budget - spent && extra < plan.Levels; ++extra) {
            std::uint64_t any = 0;
            for (int w = 0; w < RunWords; ++w) {
                const std::uint64_t free = plan.Runs[static_cast<std::size_t>(extra)][w] & ~blocked[w];
                reach[w] |= free;
                any |= free;
            }
            if (any != 0 && least < 0)
                least = extra;
        }
        if (least < 0)
            return false;
        spent += least;
    }
    if (spent > budget)
        return false;
    for (int g = 0; g < groups.Count; ++g) {
        std::uint64_t any = 0;
        for (int w = 0; w < RunWords; ++w)
            any |= groups.Touch[static_cast<std::size_t>(g)][w] & reach[w];
        if (any == 0)
            return false;
    }
    return true;
}

// The last colour's run must touch every group the others form.
bool Heuristic::PlaceLast(const ColourPlan &plan, int last, const RunSet &blocked, const Groups &groups,
                          int budget, std::array<int, 5> &chosen)
{
    RunSet wanted;
    for (int w = 0; w < RunWords; ++w)
        wanted[w] = ~blocked[w];
    for (int g = 0; g < groups.Count; ++g)
        for (int w = 0; w < RunWords; ++w)
            wanted[w] &= groups.Touch[static_cast<std::size_t>(g)][w];
    for (int extra = 0; extra <= budget && extra < plan.Levels; ++extra) {
        for (int w = 0; w < RunWords; ++w) {
            const std::uint64_t fits = plan.Runs[static_cast<std::size_t>(extra)][w] & wanted[w];
            if (fits != 0) {
                chosen[last] = w * 64 + std::countr_zero(fits);
                return true;
            }
        }
    }
    return false;
}

// Depth-first over the colours, cheapest runs first, keeping the groups the
// placed runs form and which runs now share a cell with a placed one
// (`blocked`).
bool Heuristic::PlaceFrom(const ColourPlan *const *plans, int colours, int next, const RunSet &blocked,
                          const Groups &groups, int budget, std::array<int, 5> &chosen) const
{
    const ColourPlan &plan = *plans[next];
    if (next + 1 == colours)
        return PlaceLast(plan, next, blocked, groups, budget, chosen);
    for (int extra = 0; extra <= budget && extra < plan.Levels; ++extra) {
        for (int w = 0; w < RunWords; ++w) {
            for (std::uint64_t bits = plan.Runs[static_cast<std::size_t>(extra)][w] & ~blocked[w]; bits != 0;
                 bits &= bits - 1) {
                const int run = w * 64 + std::countr_zero(bits);
                const RunSet &covers = m_overlapping[static_cast<std::size_t>(run)];
                RunSet now;
                for (int k = 0; k < RunWords; ++k)
                    now[k] = blocked[k] | covers[k];
                const Groups joined = Join(groups, run);
                if (!CanStillFinish(plans, next + 1, colours, now, joined, budget - extra))
                    continue;
                chosen[next] = run;
                if (PlaceFrom(plans, colours, next + 1, now, joined, budget - extra, chosen))
                    return true;
            }
        }
    }
    return false;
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

// One pass of insertion from where `from` stood.
Heuristic::Coordinates Heuristic::Moved(const Coordinates &sorted, int from, int to)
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

const Heuristic::AxisSummary &Heuristic::SummaryOf(Axis &axis, const Coordinates &sorted)
{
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
