// The prover: A* over the charged estimate, which finds a shortest solution
// and proves it shortest, on one thread or shared among several, within
// limits.
#pragma once

#include "prover/ProveOptions.h"
#include "solver/PackedState.h"
#include "solver/SolveOptions.h"

namespace talvo::solver {

// Searches from the start of a level with this run length and colour count;
// the start itself never counts as solved, as the game tests the rule only
// after a move. A solution it finds comes back Proven. The expansion limit
// holds for a search on one thread only.
SolveResult Prove(int runLength, int colourCount, const PackedState &start, const ProveOptions &options);

} // namespace talvo::solver
