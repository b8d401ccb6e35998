// The par's search: the length it proves is the optimal solver's, the bounds
// it tells on the way hold that length between them, and a limit, a cancel
// or a board the solver does not take ends it without a proof.
#include "game/Levels.h"
#include "solver/Problem.h"
#include "solver/ShortestSearch.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

namespace talvo::solver {
namespace {

std::size_t OptimalLength(int level, const Board &board, int threads = 1)
{
    const SolvedRule rule = SolvedRuleOf(level);
    Solver solver(rule.RunLength, rule.ColourCount);
    SolveOptions options;
    options.Optimal = true;
    options.Threads = threads;
    const SolveResult result = solver.Solve(PackBoard(board), options);
    EXPECT_TRUE(result.Proven);
    return result.Moves.size();
}

// Every bound told, in order.
struct Told {
    std::vector<int> Lower;
    std::vector<int> Upper;
    ShortestHooks Hooks()
    {
        return {[this](int moves) { Lower.push_back(moves); }, [this](int moves) { Upper.push_back(moves); },
                nullptr};
    }
};

TEST(ShortestSearch, ProvesTheOptimalLengthWithBoundsThatHoldIt)
{
    const std::pair<int, std::uint32_t> deals[] = {{2, 0}, {7, 1}, {11, 2}, {13, 1}, {14, 1}, {16, 0}};
    for (const auto &[level, seed] : deals) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", deal " << seed);
        const Board board = DealtBoard(level, seed);
        const int length = static_cast<int>(OptimalLength(level, board));
        Told told;
        ASSERT_EQ(FindShortest(level, board, told.Hooks()), ShortestOutcome::Proven);
        ASSERT_FALSE(told.Lower.empty());
        ASSERT_FALSE(told.Upper.empty());
        EXPECT_EQ(told.Lower.back(), length);
        EXPECT_EQ(told.Upper.back(), length);
        for (std::size_t i = 0; i < told.Lower.size(); ++i) {
            EXPECT_LE(told.Lower[i], length);
            EXPECT_LE(told.Lower[i > 0 ? i - 1 : 0], told.Lower[i]);
        }
        for (const int upper : told.Upper)
            EXPECT_GE(upper, length);
    }
}

// The shared search tells its bound too, each rise once, never above the
// length.
TEST(ShortestSearch, TheSolverTellsARisingLowerBoundOnOneThreadOrSeveral)
{
    const Board board = DealtBoard(14, 1);
    const int length = static_cast<int>(OptimalLength(14, board));
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        std::vector<int> told;
        const SolvedRule rule = SolvedRuleOf(14);
        Solver solver(rule.RunLength, rule.ColourCount);
        SolveOptions options;
        options.Optimal = true;
        options.Threads = threads;
        options.LowerBound = [&told](int bound) { told.push_back(bound); };
        const SolveResult result = solver.Solve(PackBoard(board), options);
        ASSERT_EQ(result.Moves.size(), static_cast<std::size_t>(length));
        ASSERT_GE(told.size(), 2u) << "the bound never rose";
        for (std::size_t i = 1; i < told.size(); ++i)
            EXPECT_LT(told[i - 1], told[i]);
        EXPECT_LE(told.back(), length);
    }
}

TEST(ShortestSearch, ALimitACancelOrABoardItCannotTakeProvesNothing)
{
    const Board board = DealtBoard(16, 1); // takes half a second to prove
    Told capped;
    EXPECT_EQ(FindShortest(16, board, capped.Hooks(), {0.05, std::size_t{1} << 30, 0.01}),
              ShortestOutcome::Stopped);
    const int length = static_cast<int>(OptimalLength(16, board));
    for (const int lower : capped.Lower)
        EXPECT_LE(lower, length);

    std::atomic<bool> cancel{true};
    Told cancelled;
    ShortestHooks hooks = cancelled.Hooks();
    hooks.Cancel = &cancel;
    EXPECT_EQ(FindShortest(16, board, hooks), ShortestOutcome::Stopped);
    EXPECT_TRUE(cancelled.Lower.empty());

    Board wrongCount = DealtBoard(5, 3);
    wrongCount[10][10] = EmptyCell;
    Told none;
    EXPECT_EQ(FindShortest(5, wrongCount, none.Hooks()), ShortestOutcome::NotTaken);
    EXPECT_EQ(FindShortest(17, board, none.Hooks()), ShortestOutcome::NotTaken);
    EXPECT_TRUE(none.Lower.empty() && none.Upper.empty());
}

} // namespace
} // namespace talvo::solver
