// The optimal search shared by several threads: each thread owns the states
// whose hash picks its shard and sends every other child to its owner. The
// threads work through one f-value at a time and wait for each other before
// the next, so the first solution any of them finds is a shortest one, as in
// the search on one thread.
#pragma once

#include "prover/ProveOptions.h"
#include "solver/PackedState.h"
#include "solver/SolveOptions.h"

namespace talvo::solver {

// Searches with options.Threads threads; the other options as Prove.
SolveResult ProveInParallel(int runLength, int colourCount, const PackedState &start, const ProveOptions &options);

} // namespace talvo::solver
