// What the prover is asked besides the limits every search runs within:
// how many threads share it, and where it keeps its lower bound.
#pragma once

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

// Raises options.LowerBound, when there is one, to `bound`; never lowers it.
void RaiseLowerBound(const ProveOptions &options, int bound);

} // namespace talvo::solver
