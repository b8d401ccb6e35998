// The search behind a deal's par: the length of the shortest solution from a
// board, proven by the optimal search within limits, with the bounds known
// on the way kept where another thread can read them.
#pragma once

#include "game/Board.h"

#include <atomic>
#include <cstddef>
#include <optional>

namespace talvo::solver {

struct ShortestLimits {
    double Seconds = 60;
    std::size_t Bytes = std::size_t{1} << 30;
    // The fast search that finds a first solution, an upper bound, has
    // this long of the time.
    double FastSeconds = 2;
};

// What is known of the length while the search runs; any thread may read
// it, and any thread may offer a solution.
class ShortestBounds {
public:
    // No solution is shorter; 0 until the search has a bound.
    int Lower() const { return m_lower.load(std::memory_order_relaxed); }
    // The shortest solution known, if any.
    std::optional<int> Upper() const;
    // A solution this long is known.
    void Offer(int moves);
    // The bounds have met: the length is proven.
    bool Met() const;

    // Where the optimal search raises the lower bound as it goes.
    std::atomic<int> &LowerCell() { return m_lower; }

private:
    std::atomic<int> m_lower{0};
    std::atomic<int> m_upper{0}; // 0: none known
};

enum class ShortestOutcome {
    Proven,   // both bounds hold the shortest length
    Stopped,  // a limit or the cancel flag stopped it first
    NotTaken, // a board the solver does not take for this level
};

// First a short solution by the fast mode, then the optimal search, whose
// least open value bounds the length from below until it finds a shortest
// solution. The search runs on the calling thread alone; the start itself
// never counts as solved, as in play. `cancel` may be null.
ShortestOutcome FindShortest(int level, const Board &board, ShortestBounds &bounds,
                             const std::atomic<bool> *cancel, const ShortestLimits &limits = {});

} // namespace talvo::solver
