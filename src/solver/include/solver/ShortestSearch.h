// The search behind a deal's par: the length of the shortest solution from a
// board, proven by the optimal search within limits, with the bounds known
// on the way told as they improve.
#pragma once

#include "game/Board.h"

#include <atomic>
#include <cstddef>
#include <functional>

namespace talvo::solver {

struct ShortestLimits {
    double Seconds = 60;
    std::size_t Bytes = std::size_t{1} << 30;
    // The fast search that finds a first solution, an upper bound, has
    // this long of the time.
    double FastSeconds = 2;
};

// Called on the searching thread.
struct ShortestHooks {
    // A proven lower bound, each time it rises.
    std::function<void(int)> Lower;
    // The length of a solution, each time a shorter one is known.
    std::function<void(int)> Upper;
    // The caller sets it to stop the search; may be null.
    const std::atomic<bool> *Cancel = nullptr;
};

enum class ShortestOutcome {
    Proven,   // both bounds were last told the shortest length
    Stopped,  // a limit or the cancel flag stopped it first
    NotTaken, // a board the solver does not take for this level
};

// First a short solution by the fast mode, then the optimal search, whose
// least open value bounds the length from below until it finds a shortest
// solution. Every thread it uses is the caller's; the start itself never
// counts as solved, as in play.
ShortestOutcome FindShortest(int level, const Board &board, const ShortestHooks &hooks,
                             const ShortestLimits &limits = {});

} // namespace talvo::solver
