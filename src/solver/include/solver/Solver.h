// The fast solver: weighted A* that finds a short solution fast, over
// packed states of one level, within limits. The prover (prover/Prove.h)
// finds a shortest one.
#pragma once

#include "solver/PackedState.h"
#include "solver/SolveOptions.h"

#include <memory>

namespace talvo::solver {

class Heuristic;

class Solver {
public:
    // The run length and colour count of the level decide the goal.
    Solver(int runLength, int colourCount);
    ~Solver();
    Solver(const Solver &) = delete;
    Solver &operator=(const Solver &) = delete;

    // Searches from the start; the start itself never counts as solved, as
    // the game tests the rule only after a move.
    SolveResult Solve(const PackedState &start, const SolveOptions &options);

private:
    // Its tables fill as the searches meet new cube layouts and serve every
    // later Solve.
    std::unique_ptr<Heuristic> m_heuristic;
    int m_colourCount;
};

} // namespace talvo::solver
