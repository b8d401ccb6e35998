// The fast mode runs weighted searches at several weights side by side, one
// expansion each in turn, and takes the first solution: a deal that leads
// one weight into a long plateau rarely traps all of them, and a low weight
// that finds a solution soon keeps it short.
#include "solver/Solver.h"

#include "Heuristic.h"
#include "TakeTurns.h"
#include "WeightedSearch.h"

#include <chrono>
#include <memory>
#include <vector>

namespace talvo::solver {

namespace {

constexpr int PortfolioWeights[] = {2, 3, 8};

} // namespace

Solver::Solver(int runLength, int colourCount)
    : m_heuristic(std::make_unique<Heuristic>(runLength))
    , m_colourCount(colourCount)
{
}

Solver::~Solver() = default;

SolveResult Solver::Solve(const PackedState &start, const SolveOptions &options)
{
    const auto began = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<WeightedSearch>> searches;
    if (options.Weight > 0) {
        searches.push_back(std::make_unique<WeightedSearch>(*m_heuristic, m_colourCount, start, options.Weight));
    } else {
        for (const int weight : PortfolioWeights)
            searches.push_back(std::make_unique<WeightedSearch>(*m_heuristic, m_colourCount, start, weight));
    }
    return TakeTurns(searches, options, began, [&] { return m_heuristic->BytesUsed(); }, [] {});
}

} // namespace talvo::solver
