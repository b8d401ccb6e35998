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

SolveResult Prove(int runLength, int colourCount, const PackedState &start, const ProveOptions &options)
{
    if (options.Threads > 1)
        return ProveInParallel(runLength, colourCount, start, options);
    const auto began = std::chrono::steady_clock::now();
    ChargedEstimate estimate(runLength);
    std::vector<std::unique_ptr<OptimalSearch>> searches;
    searches.push_back(std::make_unique<OptimalSearch>(estimate, colourCount, start));
    OptimalSearch &search = *searches.front();
    SolveResult result = TakeTurns(
        searches, options, began, [&] { return estimate.BytesUsed(); },
        [&] { RaiseLowerBound(options, search.LowestRank()); });
    if (result.Status == SolveStatus::Solved) {
        result.Proven = true;
        RaiseLowerBound(options, static_cast<int>(result.Moves.size()));
    }
    return result;
}

} // namespace talvo::solver
