// What a search is asked (limits, a cancel flag, the fast mode's weight)
// and what it answers, shared by the fast solver and the prover.
#pragma once

#include "solver/Move.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace talvo::solver {

// The limits every search runs within.
struct SearchLimits {
    double TimeLimitSeconds = 0; // 0: no limit
    // A limit of work that every machine reaches at the same point: a search
    // on one thread gives up, as at the time limit, once it has expanded this
    // many states. 0: no limit.
    std::uint64_t ExpansionLimit = 0;
    std::size_t MemoryLimitBytes = std::size_t{4} << 30;
    // When set, another thread may ask the search to stop by making it
    // true; it is read as often as the clock.
    const std::atomic<bool> *Cancel = nullptr;
};

struct SolveOptions : SearchLimits {
    // Ranks a node by cost + Weight x estimate; 0 runs the solver's own mix
    // of weights side by side.
    int Weight = 0;
};

enum class SolveStatus { Solved, NoSolution, TimeLimit, MemoryLimit, DepthLimit, Cancelled };

// The limit a search that holds this many bytes after this many seconds
// has reached, memory first, then time, then a cancel; none if it may go on.
std::optional<SolveStatus> ReachedLimit(const SearchLimits &limits, std::size_t bytes, double seconds);

struct SolveResult {
    SolveStatus Status = SolveStatus::NoSolution;
    std::vector<Move> Moves;
    bool Proven = false; // the moves are a shortest solution
    std::uint64_t Expanded = 0;
    std::uint64_t Stored = 0;
    double Seconds = 0;
};

} // namespace talvo::solver
