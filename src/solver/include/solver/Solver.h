// The solver: A* that proves the shortest solution, or weighted A* that
// finds a short one fast, over packed states of one level, within limits.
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
    int m_runLength;
    int m_colourCount;
};

} // namespace talvo::solver
