// The fast search: every level solved with moves the core accepts.
#include "game/Levels.h"
#include "solver/Problem.h"
#include "solver/Replay.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace talvo::solver {
namespace {

TEST(SolverTest, FastModeSolvesEveryLevelWithMovesTheCoreAccepts)
{
    // Two deals per level whose searches are short, so the suite stays quick
    // under the sanitizers; bench/solver runs two hundred deals per level.
    for (int level = 1; level <= LevelCount; ++level) {
        for (const std::uint32_t seed : {0U, 3U}) {
            const SolvedRule rule = SolvedRuleOf(level);
            const SolveResult result =
                Solver(rule.RunLength, rule.ColourCount).Solve(PackBoard(DealtBoard(level, seed)), {});
            ASSERT_EQ(result.Status, SolveStatus::Solved) << "level " << level << " seed " << seed;
            EXPECT_FALSE(result.Proven);
            const auto error = ReplayError(level, DealtBoard(level, seed), result.Moves);
            EXPECT_FALSE(error.has_value()) << "level " << level << " seed " << seed << ": " << *error;
        }
    }
}

TEST(SolverTest, ReplayRejectsMovesTheGameWouldNotPlay)
{
    const Board start = DealtBoard(5, 3);
    const SolvedRule rule = SolvedRuleOf(5);
    Solver solver(rule.RunLength, rule.ColourCount);
    std::vector<Move> moves = solver.Solve(PackBoard(start), {}).Moves;
    ASSERT_FALSE(moves.empty());
    EXPECT_FALSE(ReplayError(5, start, moves).has_value());
    EXPECT_TRUE(ReplayError(5, start, {moves.begin(), moves.end() - 1}).has_value());
    std::swap(moves.front().From, moves.front().To);
    EXPECT_TRUE(ReplayError(5, start, moves).has_value());
    EXPECT_TRUE(ReplayError(5, start, {}).has_value());
}

} // namespace
} // namespace talvo::solver
