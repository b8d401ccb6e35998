// The solver: A* that proves the shortest solution, or weighted A* that
// finds a short one fast, over packed states of one level, within limits.
#pragma once

#include "solver/Heuristic.h"
#include "solver/Move.h"
#include "solver/PackedState.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace talvo::solver {

struct SolveOptions {
    bool Optimal = false;
    // Fast mode ranks a node by cost + Weight x estimate; 0 runs the
    // solver's own mix of weights side by side.
    int Weight = 0;
    double TimeLimitSeconds = 0; // 0: no limit
    std::size_t MemoryLimitBytes = std::size_t{4} << 30;
    // When set, another thread may ask the search to stop by making it
    // true; it is read as often as the clock.
    const std::atomic<bool> *Cancel = nullptr;
    // Optimal mode: how many threads share the search.
    int Threads = 1;
    // Optimal mode: when set, told on a searching thread each time the
    // least value still open rises, the start's own first. Every solution
    // is at least that long, so it is a proven lower bound on the length.
    std::function<void(int)> LowerBound;
};

enum class SolveStatus { Solved, NoSolution, TimeLimit, MemoryLimit, DepthLimit, Cancelled };

// The limit a search that holds this many bytes after this many seconds
// has reached, memory first, then time, then a cancel; none if it may go on.
std::optional<SolveStatus> ReachedLimit(const SolveOptions &options, std::size_t bytes, double seconds);

// Tells a lower bound that rose above the one told last, and keeps it.
void TellRise(const std::function<void(int)> &tell, int &told, int lowest);

struct SolveResult {
    SolveStatus Status = SolveStatus::NoSolution;
    std::vector<Move> Moves;
    bool Proven = false; // the moves are a shortest solution
    std::uint64_t Expanded = 0;
    std::uint64_t Stored = 0;
    double Seconds = 0;
};

class Solver {
public:
    // The run length and colour count of the level decide the goal.
    Solver(int runLength, int colourCount);

    // Searches from the start; the start itself never counts as solved, as
    // the game tests the rule only after a move.
    SolveResult Solve(const PackedState &start, const SolveOptions &options);

private:
    Heuristic m_heuristic;
    int m_runLength;
    int m_colourCount;
};

} // namespace talvo::solver
