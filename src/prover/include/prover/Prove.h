// The prover: A* over the charged estimate, which finds a shortest solution
// and proves it shortest, on one thread or shared among several, within
// limits.
#pragma once

#include "solver/PackedState.h"
#include "solver/SolveOptions.h"

#include <atomic>

namespace talvo::solver {

struct ProveOptions : SearchLimits {
    // How many threads share the search.
    int Threads = 1;
    // When set, the search keeps here the least length a solution can still
    // have (the lowest priority it holds open), raised as it goes, and the
    // length it proves when it ends solved; another thread may read it at
    // any time.
    std::atomic<int> *LowerBound = nullptr;
};

// Searches from the start of a level with this run length and colour count;
// the start itself never counts as solved, as the game tests the rule only
// after a move. A solution it finds comes back Proven. The expansion limit
// holds for a search on one thread only.
SolveResult Prove(int runLength, int colourCount, const PackedState &start, const ProveOptions &options);

// Raises options.LowerBound, when there is one, to `bound`; never lowers it.
void RaiseLowerBound(const ProveOptions &options, int bound);

} // namespace talvo::solver
