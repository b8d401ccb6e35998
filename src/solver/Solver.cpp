// The fast mode runs weighted searches at several weights side by side, one
// expansion each in turn, and takes the first solution: a deal that leads
// one weight into a long plateau rarely traps all of them, and a low weight
// that finds a solution soon keeps it short.
#include "solver/Solver.h"

#include "solver/ParallelSearch.h"
#include "solver/Search.h"

#include <chrono>
#include <memory>

namespace talvo::solver {

namespace {

// Counted in loop steps, not expansions per search: with three searches running, each gets about
// 85 turns between checks. Summing the memory and reading the clock at every step would slow the
// loop.
constexpr int CheckInterval = 256;
// A weight multiplies the estimate in a node's rank: with 4 moves made and an estimate of 3,
// weight 2 ranks it 4 + 2 * 3 = 10 and weight 8 ranks it 28, so higher weights chase low estimates
// harder.
constexpr int PortfolioWeights[] = {2, 3, 8};

} // namespace

void TellRise(const std::function<void(int)> &tell, int &told, int lowest)
{
    if (lowest > told) {
        told = lowest;
        tell(lowest);
    }
}

// When several limits are reached at once, memory is reported before time, and time before
// cancelling. Exactly meeting a limit does not yet stop the search.
std::optional<SolveStatus> ReachedLimit(const SolveOptions &options, std::size_t bytes, double seconds)
{
    if (bytes > options.MemoryLimitBytes)
        return SolveStatus::MemoryLimit;
    // Zero or less means no time limit; the memory limit has no such exception.
    if (options.TimeLimitSeconds > 0 && seconds > options.TimeLimitSeconds)
        return SolveStatus::TimeLimit;
    if (options.Cancel && options.Cancel->load(std::memory_order_relaxed))
        return SolveStatus::Cancelled;
    return std::nullopt;
}

Solver::Solver(int runLength, int colourCount)
    : m_heuristic(runLength)
    , m_runLength(runLength)
    , m_colourCount(colourCount)
{
}

SolveResult Solver::Solve(const PackedState &start, const SolveOptions &options)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
    if (options.Optimal && options.Threads > 1)
        return SolveInParallel(m_runLength, m_colourCount, start, options);

    std::vector<std::unique_ptr<Search>> searches;
    if (options.Optimal || options.Weight > 0) {
        searches.push_back(
            std::make_unique<Search>(m_heuristic, m_colourCount, start, options.Optimal, options.Weight));
    } else {
        for (const int weight : PortfolioWeights)
            searches.push_back(std::make_unique<Search>(m_heuristic, m_colourCount, start, false, weight));
    }

    SolveResult result;
    const auto total = [&](auto measure) {
        std::size_t sum = 0;
        for (const auto &search : searches)
            sum += measure(*search);
        return sum;
    };
    std::vector<bool> exhausted(searches.size(), false);
    std::size_t left = searches.size();
    int bound = Search::NoRank;
    for (std::uint64_t step = 0; left > 0; ++step) {
        if (step % CheckInterval == 0) {
            if (options.Optimal && options.LowerBound)
                TellRise(options.LowerBound, bound, searches[0]->LowestRank());
            const std::size_t bytes = total([](const Search &s) { return s.BytesUsed(); });
            if (const std::optional<SolveStatus> limit = ReachedLimit(options, bytes, elapsed())) {
                result.Status = *limit;
                break;
            }
        }
        const std::size_t i = step % searches.size();
        if (exhausted[i])
            continue;
        const Search::Step outcome = searches[i]->Expand();
        if (outcome == Search::Step::Solved) {
            result.Status = SolveStatus::Solved;
            result.Moves = searches[i]->Moves();
            result.Proven = options.Optimal;
            break;
        }
        if (outcome == Search::Step::Exhausted || outcome == Search::Step::CutOff) {
            exhausted[i] = true;
            --left;
            // One search that ran out without a cut-off proves there is none.
            if (outcome == Search::Step::Exhausted) {
                result.Status = SolveStatus::NoSolution;
                break;
            }
            result.Status = SolveStatus::DepthLimit;
        }
    }
    result.Expanded = total([](const Search &s) { return s.Expanded(); });
    result.Stored = total([](const Search &s) { return s.Stored(); });
    result.Seconds = elapsed();
    return result;
}

} // namespace talvo::solver
