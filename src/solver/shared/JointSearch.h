// The joint part of the estimate: one run per colour, no two sharing a cell
// and all forming one group, as a solved board's cubes do, with the least
// extra over the colours' cheapest runs.
#pragma once

#include "solver/Region.h"

#include <array>
#include <cstdint>
#include <vector>

namespace talvo::solver {

// The most a run chosen for the joint estimate may cost its colour above
// the colour's cheapest, and the most the joint estimate rises above the
// independent sum.
inline constexpr int MaxExtra = 3;
inline constexpr int JointCap = MaxExtra + 1;

// Every horizontal and vertical run of the shortest length (2) fits here.
inline constexpr int MaxRuns = RegionRows * RegionCols * 2;

// A set of runs, bit i for run i.
inline constexpr int RunWords = (MaxRuns + 63) / 64;
using RunSet = std::array<std::uint64_t, RunWords>;

// What one colour needs: its cheapest cost, and every run that costs at
// most MaxExtra moves more, grouped by that extra. Sets make the joint
// search's tests for shared cells and contact a few word operations.
struct ColourPlan {
    int Cost = 0;
    int Levels = 0;   // Runs[0 .. Levels - 1] are filled
    std::array<int, MaxExtra + 1> Count{}; // [e]: how many runs it lists up to e above the cheapest
    std::array<RunSet, MaxExtra + 1> Runs{};
    // [e]: the runs of Runs[0 .. e] together, which a test of what is still
    // free within a budget reads as one set.
    std::array<RunSet, MaxExtra + 1> Within{};
};

// One run per colour that together satisfy the joint estimate: the runs
// Combine found, by colour.
using Witness = std::array<std::uint16_t, 5>;

// A test of a complete choice of runs, one per colour.
class RunFilter {
public:
    virtual bool Accepts(const Witness &runs) const = 0;

protected:
    ~RunFilter() = default;
};

// Runs are numbered row by row for the horizontal ones, then column by
// column for the vertical ones, each line's from its first start on.
class JointSearch {
public:
    explicit JointSearch(int runLength);

    // See Heuristic::Combine and Heuristic::FitApart.
    int Combine(const ColourPlan *const *plans, int colours, int lowest, int highest, Witness *witness) const;
    bool FitApart(const ColourPlan *const *plans, int colours, int budget) const;
    // Whether some choice that Combine would accept within the budget also
    // passes the filter; `refused`, when given, is one the filter is known
    // to refuse, and is not asked again.
    bool AnyAccepted(const ColourPlan *const *plans, int colours, int budget, const RunFilter &filter,
                     const Witness *refused = nullptr) const;

private:
    // The groups that placed runs form, each as the runs that touch it.
    struct Groups {
        std::array<RunSet, 5> Touch;
        int Count = 0;
    };

    static std::array<const ColourPlan *, 5> FewestFirst(const ColourPlan *const *plans, int colours, int budget);
    bool ApartFrom(const ColourPlan *const *plans, int colours, int next, const RunSet &blocked, int budget) const;
    Groups Join(const Groups &groups, int run) const;
    // A filter on complete choices, with where each of the caller's colours
    // stands in the search's order, and a choice already refused.
    struct Filtered {
        const RunFilter *Filter = nullptr;
        std::array<std::uint8_t, 5> Places{};
        int Colours = 0;
        const Witness *Refused = nullptr;
        bool Accepts(const std::array<int, 5> &chosen) const;
    };
    bool PlaceFrom(const ColourPlan *const *plans, int colours, int next, const RunSet &blocked,
                   const Groups &groups, int budget, std::array<int, 5> &chosen,
                   const Filtered *filtered = nullptr) const;
    static bool PlaceLast(const ColourPlan &plan, int last, const RunSet &blocked, const Groups &groups, int budget,
                          std::array<int, 5> &chosen, const Filtered *filtered);
    static bool CanStillFit(const ColourPlan *const *plans, int from, int colours, const RunSet &blocked, int budget,
                            RunSet &reach);
    bool GroupsCanMeet(const Groups &groups, int run, const RunSet &reach) const;

    // Per run: the runs that share a cell with it (itself too), and those
    // that share none but a side.
    std::vector<RunSet> m_overlapping;
    std::vector<RunSet> m_touching;
};

} // namespace talvo::solver
