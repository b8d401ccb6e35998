// The search itself: every level solved with moves the core accepts, and the
// optimal mode's length equal to a plain breadth-first search's.
#include "game/Game.h"
#include "game/Levels.h"
#include "Position.h"
#include "solver/Problem.h"
#include "solver/Replay.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvo::solver {
namespace {

struct StateHash {
    std::size_t operator()(const PackedState &s) const { return HashOf(s); }
};

// Shortest solution length by breadth-first search, the start not counting
// as solved; the goal test is the core's own.
int BreadthFirstLength(int level, const Board &start)
{
    std::unordered_map<PackedState, int, StateHash> depth;
    std::deque<PackedState> queue{PackBoard(start)};
    depth[queue.front()] = 0;
    Game game;
    game.LevelType = static_cast<std::int16_t>(level);
    std::array<Move, MaxMoves> moves{};
    while (!queue.empty()) {
        const PackedState state = queue.front();
        queue.pop_front();
        const Position pos(state);
        const int count = pos.LegalMoves(moves);
        for (int m = 0; m < count; ++m) {
            const PackedState next = pos.Apply(pos.CubeAt(moves[m].From), moves[m].To);
            game.cubea = UnpackBoard(next);
            if (game.CheckSolved())
                return depth[state] + 1;
            if (depth.emplace(next, depth[state] + 1).second)
                queue.push_back(next);
        }
    }
    return -1;
}

SolveResult SolveDeal(int level, std::uint32_t seed, bool optimal)
{
    const SolvedRule rule = SolvedRuleOf(level);
    Solver solver(rule.RunLength, rule.ColourCount);
    SolveOptions options;
    options.Optimal = optimal;
    return solver.Solve(PackBoard(DealtBoard(level, seed)), options);
}

TEST(SolverTest, FastModeSolvesEveryLevelWithMovesTheCoreAccepts)
{
    // Two deals per level whose searches are short, so the suite stays quick
    // under the sanitizers; bench/solver runs two hundred deals per level.
    for (int level = 1; level <= LevelCount; ++level) {
        for (const std::uint32_t seed : {0U, 3U}) {
            const SolveResult result = SolveDeal(level, seed, false);
            ASSERT_EQ(result.Status, SolveStatus::Solved) << "level " << level << " seed " << seed;
            EXPECT_FALSE(result.Proven);
            const auto error = ReplayError(level, DealtBoard(level, seed), result.Moves);
            EXPECT_FALSE(error.has_value()) << "level " << level << " seed " << seed << ": " << *error;
        }
    }
}

TEST(SolverTest, OptimalLengthIsTheBreadthFirstLength)
{
    std::vector<std::pair<int, std::uint32_t>> deals;
    for (const int level : {1, 2, 3, 5})
        for (std::uint32_t seed = 0; seed < 3; ++seed)
            deals.emplace_back(level, seed);
    // A search long enough for the two orders within a value to take turns;
    // a node taken from the second order above the lowest value ends it in
    // a longer solution.
    deals.emplace_back(4, 5U);
    for (const auto &[level, seed] : deals) {
        SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
        const SolveResult optimal = SolveDeal(level, seed, true);
        ASSERT_EQ(optimal.Status, SolveStatus::Solved);
        EXPECT_TRUE(optimal.Proven);
        EXPECT_EQ(static_cast<int>(optimal.Moves.size()), BreadthFirstLength(level, DealtBoard(level, seed)));
        EXPECT_FALSE(ReplayError(level, DealtBoard(level, seed), optimal.Moves).has_value());
        EXPECT_LE(optimal.Moves.size(), SolveDeal(level, seed, false).Moves.size());
    }
}

// The game tests the rule only after a move, so a board that already shows
// the runs still needs a move that keeps them.
TEST(SolverTest, AnAlreadySolvedStartNeedsAMoveThatKeepsItSolved)
{
    Board board = ClearedBoard();
    board[10][10] = board[10][11] = 'R';
    board[11][10] = board[11][11] = 'G';
    Solver solver(2, 2);
    SolveOptions options;
    options.Optimal = true;
    const SolveResult result = solver.Solve(PackBoard(board), options);
    ASSERT_EQ(result.Status, SolveStatus::Solved);
    EXPECT_GE(result.Moves.size(), 1U);
    EXPECT_EQ(static_cast<int>(result.Moves.size()), BreadthFirstLength(1, board));
    EXPECT_FALSE(ReplayError(1, board, result.Moves).has_value());
    // talvo-solve answers such a board with no moves, which replay accepts.
    EXPECT_TRUE(AlreadySolved({1, board}));
    EXPECT_FALSE(AlreadySolved({1, DealtBoard(2, 1)}));
    EXPECT_FALSE(ReplayError(1, board, {}).has_value());
}

// Several threads sharing one search must still prove the shortest length:
// a shard that ran ahead to the next bound before the others finished this
// one would find longer solutions first.
TEST(SolverTest, ASearchSharedAmongThreadsProvesTheSameLength)
{
    for (const int level : {4, 7, 8, 10, 11, 13}) {
        for (std::uint32_t seed = 0; seed < 3; ++seed) {
            const SolveResult alone = SolveDeal(level, seed, true);
            ASSERT_EQ(alone.Status, SolveStatus::Solved);
            const SolvedRule rule = SolvedRuleOf(level);
            for (const int threads : {2, 3, 5}) {
                SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed) + ", " +
                             std::to_string(threads) + " threads");
                Solver solver(rule.RunLength, rule.ColourCount);
                SolveOptions options;
                options.Optimal = true;
                options.Threads = threads;
                const SolveResult shared = solver.Solve(PackBoard(DealtBoard(level, seed)), options);
                ASSERT_EQ(shared.Status, SolveStatus::Solved);
                EXPECT_TRUE(shared.Proven);
                EXPECT_EQ(shared.Moves.size(), alone.Moves.size());
                const auto error = ReplayError(level, DealtBoard(level, seed), shared.Moves);
                EXPECT_FALSE(error.has_value()) << *error;
            }
        }
    }
}

// The optimal search's lower bound, read from another thread while it runs,
// only rises, never passes the length it proves, and ends at that length.
TEST(SolverTest, TheLowerBoundRisesToTheProvenLength)
{
    const SolvedRule rule = SolvedRuleOf(16);
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        std::atomic<int> bound{0};
        std::atomic<bool> done{false};
        std::vector<int> seen;
        std::thread reader([&] {
            while (!done.load()) {
                seen.push_back(bound.load());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        SolveOptions options;
        options.Optimal = true;
        options.Threads = threads;
        options.LowerBound = &bound;
        Solver solver(rule.RunLength, rule.ColourCount);
        const SolveResult result = solver.Solve(PackBoard(DealtBoard(16, 1)), options);
        done = true;
        reader.join();
        ASSERT_EQ(result.Status, SolveStatus::Solved);
        EXPECT_EQ(bound.load(), static_cast<int>(result.Moves.size()));
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_LE(seen.back(), bound.load());
    }
}

TEST(SolverTest, GivesUpAtItsLimitsAndSaysWhich)
{
    // Deal 5 of level 16 takes millions of expansions to prove.
    const PackedState start = PackBoard(DealtBoard(16, 5));
    std::atomic<bool> cancel{true};
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        SolveOptions options;
        options.Optimal = true;
        options.Threads = threads;
        options.MemoryLimitBytes = 1;
        const SolveResult memory = Solver(5, 5).Solve(start, options);
        EXPECT_EQ(memory.Status, SolveStatus::MemoryLimit);
        EXPECT_TRUE(memory.Moves.empty());

        options.MemoryLimitBytes = SolveOptions{}.MemoryLimitBytes;
        options.TimeLimitSeconds = 1e-9;
        EXPECT_EQ(Solver(5, 5).Solve(start, options).Status, SolveStatus::TimeLimit);

        options.TimeLimitSeconds = 0;
        options.Cancel = &cancel;
        EXPECT_EQ(Solver(5, 5).Solve(start, options).Status, SolveStatus::Cancelled);
    }
}

TEST(SolverTest, ExpansionLimitStopsAtTheSameWorkEveryTime)
{
    const PackedState start = PackBoard(DealtBoard(16, 5));
    SolveOptions options;
    options.Optimal = true;
    options.ExpansionLimit = 1000;
    const SolveResult first = Solver(5, 5).Solve(start, options);
    EXPECT_EQ(first.Status, SolveStatus::TimeLimit);
    EXPECT_GE(first.Expanded, 1000u);
    EXPECT_LT(first.Expanded, 1000u + 256u); // the limits are read every 256 expansions
    EXPECT_EQ(Solver(5, 5).Solve(start, options).Expanded, first.Expanded);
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
