// The prover: its length equal to a plain breadth-first search's, on one
// thread and shared among several, its lower bound, and its limits.
#include "game/Game.h"
#include "game/Levels.h"
#include "Position.h"
#include "prover/Prove.h"
#include "solver/Problem.h"
#include "solver/Replay.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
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

SolveResult ProveDeal(int level, std::uint32_t seed)
{
    const SolvedRule rule = SolvedRuleOf(level);
    return Prove(rule.RunLength, rule.ColourCount, PackBoard(DealtBoard(level, seed)), {});
}

TEST(ProverTest, OptimalLengthIsTheBreadthFirstLength)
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
        const SolveResult optimal = ProveDeal(level, seed);
        ASSERT_EQ(optimal.Status, SolveStatus::Solved);
        EXPECT_TRUE(optimal.Proven);
        EXPECT_EQ(static_cast<int>(optimal.Moves.size()), BreadthFirstLength(level, DealtBoard(level, seed)));
        EXPECT_FALSE(ReplayError(level, DealtBoard(level, seed), optimal.Moves).has_value());
        const SolvedRule rule = SolvedRuleOf(level);
        const SolveResult fast =
            Solver(rule.RunLength, rule.ColourCount).Solve(PackBoard(DealtBoard(level, seed)), {});
        EXPECT_LE(optimal.Moves.size(), fast.Moves.size());
    }
}

// The game tests the rule only after a move, so a board that already shows
// the runs still needs a move that keeps them.
TEST(ProverTest, AnAlreadySolvedStartNeedsAMoveThatKeepsItSolved)
{
    Board board = ClearedBoard();
    board[10][10] = board[10][11] = 'R';
    board[11][10] = board[11][11] = 'G';
    const SolveResult result = Prove(2, 2, PackBoard(board), {});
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
TEST(ProverTest, ASearchSharedAmongThreadsProvesTheSameLength)
{
    for (const int level : {4, 7, 8, 10, 11, 13}) {
        for (std::uint32_t seed = 0; seed < 3; ++seed) {
            const SolveResult alone = ProveDeal(level, seed);
            ASSERT_EQ(alone.Status, SolveStatus::Solved);
            const SolvedRule rule = SolvedRuleOf(level);
            for (const int threads : {2, 3, 5}) {
                SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed) + ", " +
                             std::to_string(threads) + " threads");
                ProveOptions options;
                options.Threads = threads;
                const SolveResult shared =
                    Prove(rule.RunLength, rule.ColourCount, PackBoard(DealtBoard(level, seed)), options);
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
TEST(ProverTest, TheLowerBoundRisesToTheProvenLength)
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
        ProveOptions options;
        options.Threads = threads;
        options.LowerBound = &bound;
        const SolveResult result = Prove(rule.RunLength, rule.ColourCount, PackBoard(DealtBoard(16, 1)), options);
        done = true;
        reader.join();
        ASSERT_EQ(result.Status, SolveStatus::Solved);
        EXPECT_EQ(bound.load(), static_cast<int>(result.Moves.size()));
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_LE(seen.back(), bound.load());
    }
}

// Both solvers read the same limits, the prover's threads too.
TEST(ProverTest, TheSearchesGiveUpAtTheirLimitsAndSayWhich)
{
    // Deal 5 of level 16 takes millions of expansions to prove.
    const PackedState start = PackBoard(DealtBoard(16, 5));
    const auto fast = [&](const SearchLimits &limits) { return Solver(5, 5).Solve(start, {limits}); };
    const auto prove = [&](int threads) {
        return [&start, threads](const SearchLimits &limits) { return Prove(5, 5, start, {limits, threads}); };
    };
    const std::vector<std::pair<const char *, std::function<SolveResult(const SearchLimits &)>>> searches{
        {"fast", fast}, {"proof", prove(1)}, {"proof on 4 threads", prove(4)}};
    std::atomic<bool> cancel{true};
    for (const auto &[name, search] : searches) {
        SCOPED_TRACE(name);
        SearchLimits limits;
        limits.MemoryLimitBytes = 1;
        const SolveResult memory = search(limits);
        EXPECT_EQ(memory.Status, SolveStatus::MemoryLimit);
        EXPECT_TRUE(memory.Moves.empty());

        limits.MemoryLimitBytes = SearchLimits{}.MemoryLimitBytes;
        limits.TimeLimitSeconds = 1e-9;
        EXPECT_EQ(search(limits).Status, SolveStatus::TimeLimit);

        limits.TimeLimitSeconds = 0;
        limits.Cancel = &cancel;
        EXPECT_EQ(search(limits).Status, SolveStatus::Cancelled);
    }
}

TEST(ProverTest, ExpansionLimitStopsAtTheSameWorkEveryTime)
{
    const PackedState start = PackBoard(DealtBoard(16, 5));
    ProveOptions options;
    options.ExpansionLimit = 1000;
    const SolveResult first = Prove(5, 5, start, options);
    EXPECT_EQ(first.Status, SolveStatus::TimeLimit);
    EXPECT_GE(first.Expanded, 1000u);
    EXPECT_LT(first.Expanded, 1000u + 256u); // the limits are read every 256 expansions
    EXPECT_EQ(Prove(5, 5, start, options).Expanded, first.Expanded);
}

} // namespace
} // namespace talvo::solver
