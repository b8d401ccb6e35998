// Runs searches side by side on one thread, one expansion each in turn,
// under one set of limits: the fast mode's weights, or the prover's single
// search.
#pragma once

#include "Search.h"
#include "solver/SolveOptions.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace talvo::solver {

// The steps of a search between two looks at its limits and its cancel flag.
inline constexpr int CheckInterval = 256;

// Until one search solves the deal, one proves there is none, every one
// has run out at its cut-off, or a limit is reached, checked every
// CheckInterval turns. `tableBytes()` is what the searches' estimate tables
// hold, and `atCheck()` runs at each check; the time counts from `began`.
template <class SearchType, class TableBytes, class AtCheck>
SolveResult TakeTurns(std::vector<std::unique_ptr<SearchType>> &searches, const SearchLimits &limits,
                      std::chrono::steady_clock::time_point began, TableBytes tableBytes, AtCheck atCheck)
{
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    const auto total = [&](auto measure) {
        std::size_t sum = 0;
        for (const auto &search : searches)
            sum += measure(*search);
        return sum;
    };
    SolveResult result;
    std::vector<bool> exhausted(searches.size(), false);
    std::size_t left = searches.size();
    for (std::uint64_t step = 0; left > 0; ++step) {
        if (step % CheckInterval == 0) {
            const std::size_t bytes = total([](const SearchType &s) { return s.BytesUsed(); }) + tableBytes();
            if (const std::optional<SolveStatus> limit = ReachedLimit(limits, bytes, elapsed())) {
                result.Status = *limit;
                break;
            }
            if (limits.ExpansionLimit > 0 &&
                total([](const SearchType &s) { return s.Expanded(); }) >= limits.ExpansionLimit) {
                result.Status = SolveStatus::TimeLimit;
                break;
            }
            atCheck();
        }
        const std::size_t i = step % searches.size();
        if (exhausted[i])
            continue;
        const Search::Step outcome = searches[i]->Expand();
        if (outcome == Search::Step::Solved) {
            result.Status = SolveStatus::Solved;
            result.Moves = searches[i]->Moves();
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
    result.Expanded = total([](const SearchType &s) { return s.Expanded(); });
    result.Stored = total([](const SearchType &s) { return s.Stored(); });
    result.Seconds = elapsed();
    return result;
}

} // namespace talvo::solver
