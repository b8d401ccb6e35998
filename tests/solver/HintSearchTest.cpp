// The hint's search: a plan the game's rules accept, nothing for a board the
// solver cannot take, and a prompt stop when cancelled.
#include "game/Game.h"
#include "solver/HintSearch.h"
#include "solver/Problem.h"
#include "solver/Solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace talvo::solver {
namespace {

using Outcome = HintSearchResult::Outcome;

// Plays the plan with TryMove: every move is accepted, the last one solves.
::testing::AssertionResult PlanSolves(int level, const Board &start, const std::vector<Jump> &moves)
{
    // Sets the board and the selection directly, without going through clicks. The same Game
    // serves the whole plan, so each move is tried on the board the one before it left.
    Game game;
    game.cubea = start;
    game.LevelType = static_cast<std::int16_t>(level);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        game.SelRow = moves[i].FromRow;
        game.SelCol = moves[i].FromCol;
        game.TargetRow = moves[i].ToRow;
        game.TargetCol = moves[i].ToCol;
        // A plan that solves the board too early fails too, since Solved is accepted for the last
        // move only.
        const MoveOutcome wanted = i + 1 == moves.size() ? MoveOutcome::Solved : MoveOutcome::Moved;
        if (game.TryMove() != wanted)
            return ::testing::AssertionFailure() << "move " << i + 1 << " does not play";
    }
    // With no moves the loop checks nothing, so an empty plan has to be refused here.
    return moves.empty() ? ::testing::AssertionFailure() << "no moves" : ::testing::AssertionSuccess();
}

TEST(HintSearch, FindsAPlanInBoardCellsOnEveryLevel)
{
    for (int level = 1; level <= 16; ++level) {
        SCOPED_TRACE(level);
        const Board board = DealtBoard(level, 11);
        const HintSearchResult hint = FindHintPlan(level, board, nullptr);
        // Without a found plan, replaying the moves would only add a misleading second failure.
        ASSERT_EQ(hint.Result, Outcome::Found);
        EXPECT_TRUE(PlanSolves(level, board, hint.Moves));
    }
}

TEST(HintSearch, BoardsTheSolverCannotTakeHaveNoPlan)
{
    Board wrongCount = DealtBoard(5, 3);
    wrongCount[10][10] = EmptyCell;
    Board noLevel = DealtBoard(5, 3);
    // The second board is dealt for level 5 and left unchanged; what rules it out is level 17, one
    // past the last.
    for (const auto &[level, board] : {std::pair{5, wrongCount}, std::pair{17, noLevel}}) {
        SCOPED_TRACE(level);
        const HintSearchResult hint = FindHintPlan(level, board, nullptr);
        EXPECT_EQ(hint.Result, Outcome::NotFound);
        EXPECT_TRUE(hint.Moves.empty());
    }
    // Out of time counts as no plan too.
    EXPECT_EQ(FindHintPlan(16, DealtBoard(16, 0), nullptr, 1e-9).Result, Outcome::NotFound);
}

TEST(HintSearch, ACancelledSearchStopsAtItsNextCheck)
{
    std::atomic<bool> cancel{true};
    SolveOptions options;
    options.Cancel = &cancel;
    Solver solver(5, 5);
    const SolveResult result = solver.Solve(PackBoard(DealtBoard(16, 0)), options);
    EXPECT_EQ(result.Status, SolveStatus::Cancelled);
    EXPECT_LE(result.Expanded, 1u);
    EXPECT_TRUE(result.Moves.empty());

    const HintSearchResult hint = FindHintPlan(16, DealtBoard(16, 0), &cancel);
    EXPECT_EQ(hint.Result, Outcome::Cancelled);
    EXPECT_TRUE(hint.Moves.empty());
}

} // namespace
} // namespace talvo::solver
