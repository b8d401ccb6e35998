// The joint term works on sets of runs: which runs share a cell with a
// placed one, and which touch a group of placed ones, are a few word
// operations each, so a search tests whole plans at once.
#include "JointSearch.h"

#include <algorithm>
#include <bit>
#include <utility>

// The pruning test and the group join run once per candidate run, the last
// colour's placement and the ordering once per search, and their calls
// would cost a good part of what they do; GCC and Clang are told to inline
// them even where the search's size puts them off.
#if defined(__GNUC__)
#define TALVO_JOINT_INLINE [[gnu::always_inline]] inline
#else
#define TALVO_JOINT_INLINE inline
#endif

namespace talvo::solver {

namespace {

using CellMask = std::array<std::uint64_t, 3>;

void Mark(CellMask &mask, int row, int col)
{
    const int cell = row * RegionCols + col;
    mask[cell >> 6] |= std::uint64_t{1} << (cell & 63);
}

std::vector<CellMask> RunCells(int runLength)
{
    std::vector<CellMask> runs;
    for (int row = 0; row < RegionRows; ++row) {
        for (int start = 0; start + runLength <= RegionCols; ++start) {
            CellMask mask{};
            for (int k = 0; k < runLength; ++k)
                Mark(mask, row, start + k);
            runs.push_back(mask);
        }
    }
    for (int col = 0; col < RegionCols; ++col) {
        for (int start = 0; start + runLength <= RegionRows; ++start) {
            CellMask mask{};
            for (int k = 0; k < runLength; ++k)
                Mark(mask, start + k, col);
            runs.push_back(mask);
        }
    }
    return runs;
}

// The cells beside these cells, some of them possibly among them.
CellMask HaloOf(const CellMask &cells)
{
    CellMask halo{};
    for (int cell = 0; cell < RegionCells; ++cell) {
        if (!((cells[cell >> 6] >> (cell & 63)) & 1U))
            continue;
        const int row = cell / RegionCols;
        const int col = cell % RegionCols;
        if (row > 0)
            Mark(halo, row - 1, col);
        if (row + 1 < RegionRows)
            Mark(halo, row + 1, col);
        if (col > 0)
            Mark(halo, row, col - 1);
        if (col + 1 < RegionCols)
            Mark(halo, row, col + 1);
    }
    return halo;
}

bool Meet(const CellMask &a, const CellMask &b)
{
    return ((a[0] & b[0]) | (a[1] & b[1]) | (a[2] & b[2])) != 0;
}

// Calls op(w) for every word of a run set, written out one call per word:
// the word loops run for every candidate run, and straight code lets the
// compiler pair the words up without a loop around them.
template <typename Op>
inline void ForEachWord(Op &&op)
{
    [&]<std::size_t... W>(std::index_sequence<W...>) { (op(W), ...); }(std::make_index_sequence<RunWords>{});
}

bool AnyFree(const RunSet &runs, const RunSet &blocked)
{
    std::uint64_t any = 0;
    ForEachWord([&](std::size_t w) { any |= runs[w] & ~blocked[w]; });
    return any != 0;
}

// Where each of the caller's colours stands in the search's order.
std::array<std::uint8_t, 5> PlacesOf(const ColourPlan *const *plans, const ColourPlan *const *order, int colours)
{
    std::array<std::uint8_t, 5> places{};
    for (int c = 0; c < colours; ++c)
        places[static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>(std::find(order, order + colours, plans[c]) - order);
    return places;
}

// The runs chosen in the search's order of colours, in the caller's.
Witness ByColour(const std::array<std::uint8_t, 5> &places, int colours, const std::array<int, 5> &chosen)
{
    Witness runs{};
    for (int c = 0; c < colours; ++c)
        runs[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(chosen[places[static_cast<std::size_t>(c)]]);
    return runs;
}

} // namespace

JointSearch::JointSearch(int runLength)
{
    const std::vector<CellMask> runs = RunCells(runLength);
    m_overlapping.assign(runs.size(), {});
    m_touching.assign(runs.size(), {});
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const CellMask halo = HaloOf(runs[i]);
        for (std::size_t j = 0; j < runs.size(); ++j) {
            const std::uint64_t bit = std::uint64_t{1} << (j & 63);
            if (Meet(runs[i], runs[j]))
                m_overlapping[i][j >> 6] |= bit;
            else if (Meet(halo, runs[j]))
                m_touching[i][j >> 6] |= bit;
        }
    }
}

// The colour with the fewest choices within the budget first prunes a
// search soonest.
TALVO_JOINT_INLINE std::array<const ColourPlan *, 5> JointSearch::FewestFirst(const ColourPlan *const *plans,
                                                                             int colours, int budget)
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

bool JointSearch::FitApart(const ColourPlan *const *plans, int colours, int budget) const
{
    const std::array<const ColourPlan *, 5> order = FewestFirst(plans, colours, budget);
    return colours == 0 || ApartFrom(order.data(), colours, 0, RunSet{}, budget);
}

bool JointSearch::ApartFrom(const ColourPlan *const *plans, int colours, int next, const RunSet &blocked,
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
                ForEachWord([&](std::size_t k) { now[k] = blocked[k] | covers[k]; });
                RunSet reach;
                if (CanStillFit(plans, next + 1, colours, now, budget - extra, reach) &&
                    ApartFrom(plans, colours, next + 1, now, budget - extra))
                    return true;
            }
        }
    }
    return false;
}

int JointSearch::Combine(const ColourPlan *const *plans, int colours, int lowest, int highest,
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
            if (witness)
                *witness = ByColour(PlacesOf(plans, order.data(), colours), colours, chosen);
            return sum + budget;
        }
    }
    return sum + last;
}

bool JointSearch::AnyAccepted(const ColourPlan *const *plans, int colours, int budget, const RunFilter &filter,
                              const Witness *refused) const
{
    const std::array<const ColourPlan *, 5> order = FewestFirst(plans, colours, budget);
    const Filtered filtered{&filter, PlacesOf(plans, order.data(), colours), colours, refused};
    std::array<int, 5> chosen{};
    return PlaceFrom(order.data(), colours, 0, RunSet{}, Groups{}, budget, chosen, &filtered);
}

bool JointSearch::Filtered::Accepts(const std::array<int, 5> &chosen) const
{
    const Witness runs = ByColour(Places, Colours, chosen);
    return (Refused == nullptr || runs != *Refused) && Filter->Accepts(runs);
}

// The groups after placing a run: those it touches merge with it.
TALVO_JOINT_INLINE JointSearch::Groups JointSearch::Join(const Groups &groups, int run) const
{
    Groups joined;
    RunSet near = m_touching[static_cast<std::size_t>(run)];
    for (int g = 0; g < groups.Count; ++g) {
        const RunSet &touch = groups.Touch[static_cast<std::size_t>(g)];
        if ((touch[static_cast<unsigned>(run) >> 6] >> (run & 63)) & 1U) {
            ForEachWord([&](std::size_t w) { near[w] |= touch[w]; });
        } else {
            joined.Touch[static_cast<std::size_t>(joined.Count++)] = touch;
        }
    }
    joined.Touch[static_cast<std::size_t>(joined.Count++)] = near;
    return joined;
}

// Whether every colour from `from` on still has a free run and the least
// extra of each, added up, stays within the budget; `reach` gets the free
// runs of those colours within it. A necessary condition that ends most
// hopeless branches before they grow.
TALVO_JOINT_INLINE bool JointSearch::CanStillFit(const ColourPlan *const *plans, int from, int colours,
                                                 const RunSet &blocked, int budget, RunSet &reach)
{
    int spent = 0;
    reach = RunSet{};
    for (int c = from; c < colours; ++c) {
        const ColourPlan &plan = *plans[c];
        // The colours before this one take at least `spent`.
        const int most = std::min(budget - spent, plan.Levels - 1);
        if (most < 0)
            return false;
        const RunSet &within = plan.Within[static_cast<std::size_t>(most)];
        std::uint64_t any = 0;
        ForEachWord([&](std::size_t w) {
            const std::uint64_t free = within[w] & ~blocked[w];
            reach[w] |= free;
            any |= free;
        });
        if (any == 0)
            return false;
        int least = 0;
        while (least < most && !AnyFree(plan.Runs[static_cast<std::size_t>(least)], blocked))
            ++least;
        spent += least;
    }
    return true;
}

// Whether every group that placing this run leaves still touches a run in
// `reach`, asked before the groups are joined: the group the run joins
// touches one when the run does or one of the groups it merges does.
TALVO_JOINT_INLINE bool JointSearch::GroupsCanMeet(const Groups &groups, int run, const RunSet &reach) const
{
    const RunSet &near = m_touching[static_cast<std::size_t>(run)];
    std::uint64_t joinedMeets = 0;
    ForEachWord([&](std::size_t w) { joinedMeets |= near[w] & reach[w]; });
    for (int g = 0; g < groups.Count; ++g) {
        const RunSet &touch = groups.Touch[static_cast<std::size_t>(g)];
        std::uint64_t meets = 0;
        ForEachWord([&](std::size_t w) { meets |= touch[w] & reach[w]; });
        if ((touch[static_cast<unsigned>(run) >> 6] >> (run & 63)) & 1U)
            joinedMeets |= meets;
        else if (meets == 0)
            return false;
    }
    return joinedMeets != 0;
}

// The last colour's run must touch every group the others form.
TALVO_JOINT_INLINE bool JointSearch::PlaceLast(const ColourPlan &plan, int last, const RunSet &blocked,
                                               const Groups &groups, int budget, std::array<int, 5> &chosen,
                                               const Filtered *filtered)
{
    RunSet wanted;
    ForEachWord([&](std::size_t w) { wanted[w] = ~blocked[w]; });
    for (int g = 0; g < groups.Count; ++g) {
        const RunSet &touch = groups.Touch[static_cast<std::size_t>(g)];
        ForEachWord([&](std::size_t w) { wanted[w] &= touch[w]; });
    }
    for (int extra = 0; extra <= budget && extra < plan.Levels; ++extra) {
        for (int w = 0; w < RunWords; ++w) {
            std::uint64_t fits = plan.Runs[static_cast<std::size_t>(extra)][w] & wanted[w];
            if (fits != 0 && filtered == nullptr) {
                chosen[last] = w * 64 + std::countr_zero(fits);
                return true;
            }
            for (; fits != 0; fits &= fits - 1) {
                chosen[last] = w * 64 + std::countr_zero(fits);
                if (filtered->Accepts(chosen))
                    return true;
            }
        }
    }
    return false;
}

// Depth-first over the colours, cheapest runs first, keeping the groups the
// placed runs form and which runs now share a cell with a placed one
// (`blocked`).
bool JointSearch::PlaceFrom(const ColourPlan *const *plans, int colours, int next, const RunSet &blocked,
                            const Groups &groups, int budget, std::array<int, 5> &chosen,
                            const Filtered *filtered) const
{
    const ColourPlan &plan = *plans[next];
    if (next + 1 == colours)
        return PlaceLast(plan, next, blocked, groups, budget, chosen, filtered);
    for (int extra = 0; extra <= budget && extra < plan.Levels; ++extra) {
        for (int w = 0; w < RunWords; ++w) {
            for (std::uint64_t bits = plan.Runs[static_cast<std::size_t>(extra)][w] & ~blocked[w]; bits != 0;
                 bits &= bits - 1) {
                const int run = w * 64 + std::countr_zero(bits);
                const RunSet &covers = m_overlapping[static_cast<std::size_t>(run)];
                RunSet now;
                ForEachWord([&](std::size_t k) { now[k] = blocked[k] | covers[k]; });
                RunSet reach;
                if (!CanStillFit(plans, next + 1, colours, now, budget - extra, reach) ||
                    !GroupsCanMeet(groups, run, reach))
                    continue;
                const Groups joined = Join(groups, run);
                chosen[next] = run;
                if (PlaceFrom(plans, colours, next + 1, now, joined, budget - extra, chosen, filtered))
                    return true;
            }
        }
    }
    return false;
}

} // namespace talvo::solver
