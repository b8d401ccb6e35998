// The par's search: the length it proves is the optimal solver's, the bounds
// it keeps on the way hold that length between them, a solution offered from
// outside only ever lowers the upper bound, and a limit, a cancel or a board
// the solver does not take ends it without a proof.
#include "game/Levels.h"
#include "prover/Prove.h"
#include "prover/ShortestSearch.h"
#include "solver/Problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace talvo::solver {
namespace {

int OptimalLength(int level, const Board &board)
{
    const SolvedRule rule = SolvedRuleOf(level);
    const SolveResult result = Prove(rule.RunLength, rule.ColourCount, PackBoard(board), {});
    EXPECT_TRUE(result.Proven);
    return static_cast<int>(result.Moves.size());
}

// The bounds as another thread sees them while the search runs.
struct Seen {
    std::vector<int> Lower;
    std::vector<int> Upper; // 0 while none is known
};

ShortestOutcome SearchWatched(int level, const Board &board, ShortestBounds &bounds, Seen &seen)
{
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done.load()) {
            seen.Lower.push_back(bounds.Lower());
            seen.Upper.push_back(bounds.Upper().value_or(0));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const ShortestOutcome outcome = FindShortest(level, board, bounds, nullptr);
    done = true;
    reader.join();
    return outcome;
}

TEST(ShortestSearch, ProvesTheOptimalLengthWithBoundsThatHoldIt)
{
    const std::pair<int, std::uint32_t> deals[] = {{2, 0}, {7, 1}, {11, 2}, {13, 1}, {14, 1}, {16, 0}, {16, 1}};
    for (const auto &[level, seed] : deals) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", deal " << seed);
        const Board board = DealtBoard(level, seed);
        const int length = OptimalLength(level, board);
        ShortestBounds bounds;
        Seen seen;
        ASSERT_EQ(SearchWatched(level, board, bounds, seen), ShortestOutcome::Proven);
        EXPECT_EQ(bounds.Lower(), length);
        EXPECT_EQ(bounds.Upper(), length);
        EXPECT_TRUE(bounds.Met());
        EXPECT_TRUE(std::is_sorted(seen.Lower.begin(), seen.Lower.end()));
        for (const int lower : seen.Lower)
            EXPECT_LE(lower, length);
        for (const int upper : seen.Upper)
            EXPECT_TRUE(upper == 0 || upper >= length) << upper;
    }
}

TEST(ShortestSearch, AnOfferedSolutionOnlyEverLowersTheUpperBound)
{
    ShortestBounds bounds;
    EXPECT_FALSE(bounds.Upper());
    EXPECT_FALSE(bounds.Met());
    const struct {
        int Offered;
        int Upper;
    } steps[] = {{30, 30}, {34, 30}, {27, 27}, {28, 27}};
    for (const auto &step : steps) {
        bounds.Offer(step.Offered);
        EXPECT_EQ(bounds.Upper(), step.Upper) << step.Offered;
    }
    bounds.LowerCell().store(26);
    EXPECT_FALSE(bounds.Met());
    bounds.LowerCell().store(27);
    EXPECT_TRUE(bounds.Met());
}

TEST(ShortestSearch, ALimitACancelOrABoardItCannotTakeProvesNothing)
{
    const Board board = DealtBoard(16, 5); // takes seconds to prove
    ShortestBounds capped;
    EXPECT_EQ(FindShortest(16, board, capped, nullptr, {0.05, std::size_t{1} << 30, 0.01}),
              ShortestOutcome::Stopped);
    EXPECT_FALSE(capped.Met());
    ShortestBounds small;
    EXPECT_EQ(FindShortest(16, board, small, nullptr, {60, 1, 2}), ShortestOutcome::Stopped);

    std::atomic<bool> cancel{true};
    ShortestBounds cancelled;
    EXPECT_EQ(FindShortest(16, board, cancelled, &cancel), ShortestOutcome::Stopped);
    EXPECT_EQ(cancelled.Lower(), 0);

    Board wrongCount = DealtBoard(5, 3);
    wrongCount[10][10] = EmptyCell;
    ShortestBounds none;
    EXPECT_EQ(FindShortest(5, wrongCount, none, nullptr), ShortestOutcome::NotTaken);
    EXPECT_EQ(FindShortest(17, board, none, nullptr), ShortestOutcome::NotTaken);
    EXPECT_EQ(none.Lower(), 0);
    EXPECT_FALSE(none.Upper());
}

} // namespace
} // namespace talvo::solver
