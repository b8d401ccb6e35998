// One thread runs the search alone; more share it (see ParallelSearch.h).
#include "prover/Prove.h"

#include "ChargedEstimate.h"
#include "OptimalSearch.h"
#include "ParallelSearch.h"
#include "TakeTurns.h"

#include <chrono>
#include <memory>
#include <vector>

namespace talvo::solver {

namespace {

SolveResult ProveAlone(int runLength, int colourCount, const PackedState &start, const ProveOptions &options)
{
    const auto began = std::chrono::steady_clock::now();
    ChargedEstimate estimate(runLength);
    std::vector<std::unique_ptr<OptimalSearch>> searches;
    searches.push_back(std::make_unique<OptimalSearch>(estimate, colourCount, start));
    OptimalSearch &search = *searches.front();
    return TakeTurns(
        searches, options, began, [&] { return estimate.BytesUsed(); },
        [&] { RaiseLowerBound(options, search.LowestRank()); });
}

} // namespace

// The first solution either search meets is a shortest one.
SolveResult Prove(int runLength, int colourCount, const PackedState &start, const ProveOptions &options)
{
    SolveResult result = options.Threads > 1 ? ProveInParallel(runLength, colourCount, start, options)
                                             : ProveAlone(runLength, colourCount, start, options);
    if (result.Status == SolveStatus::Solved) {
        result.Proven = true;
        RaiseLowerBound(options, static_cast<int>(result.Moves.size()));
    }
    return result;
}

} // namespace talvo::solver
