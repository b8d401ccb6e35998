// The solver's move generator and estimate, held against the game core's own
// rules on many random reachable boards of every level.
#include "CoreRules.h"

#include "game/Levels.h"
#include "solver/Heuristic.h"
#include "solver/Position.h"
#include "solver/Problem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace talvo::solver::test {
namespace {

// The estimate in full, and with the range a neighbour's estimate allows.
int Estimate(Heuristic &heuristic, const Position &pos, int colours, int lowest = 0, int highest = 1000)
{
    std::array<std::array<int, 5>, 5> rows{};
    std::array<std::array<int, 5>, 5> cols{};
    std::array<int, 5> count{};
    for (int k = 0; k < pos.CubeCount(); ++k) {
        const int c = pos.ColourOf(k);
        rows[c][count[c]] = pos.CellOf(k) / RegionCols;
        cols[c][count[c]++] = pos.CellOf(k) % RegionCols;
    }
    std::array<ColourPlan, 5> plans{};
    std::array<const ColourPlan *, 5> planOf{};
    for (int c = 0; c < colours; ++c) {
        heuristic.Plan(rows[c].data(), cols[c].data(), plans[c]);
        planOf[c] = &plans[c];
    }
    return heuristic.Combine(planOf.data(), colours, lowest, highest);
}

std::vector<Move> SolverMoves(const Position &pos)
{
    std::array<Move, MaxMoves> moves{};
    const int count = pos.LegalMoves(moves);
    return {moves.begin(), moves.begin() + count};
}

class MoveRulesTest : public ::testing::TestWithParam<int> {};

// For each board of the walks: the same set of jumps as TryMove keeps, the
// same board after each, an estimate of 0 exactly on solved boards, and an
// estimate that changes by at most one per jump (consistency, which the
// optimal search relies on, also to skip work within that range).
TEST_P(MoveRulesTest, AgreesWithTheCoreOnRandomReachableBoards)
{
    const int level = GetParam();
    const SolvedRule rule = SolvedRuleOf(level);
    Heuristic heuristic(rule.RunLength);
    std::mt19937 random(static_cast<unsigned>(level));
    int boardsChecked = 0;
    for (std::uint32_t seed = 0; seed < 3; ++seed) {
        for (const Board &board : RandomWalk(DealtBoard(level, seed), level, 40, random)) {
            SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed) + ", board " +
                         std::to_string(boardsChecked));
            const PackedState state = PackBoard(board);
            ASSERT_EQ(UnpackBoard(state), board);
            const Position pos(state);
            const std::vector<CoreMove> core = CoreMoves(board, level);
            std::vector<Move> coreJumps;
            for (const CoreMove &move : core)
                coreJumps.push_back(move.Jump);
            ASSERT_TRUE(SameMoves(SolverMoves(pos), coreJumps));

            Game game;
            game.cubea = board;
            game.LevelType = static_cast<std::int16_t>(level);
            const int h = Estimate(heuristic, pos, rule.ColourCount);
            EXPECT_EQ(h == 0, game.CheckSolved());
            for (const CoreMove &move : core) {
                const PackedState after = pos.Apply(pos.CubeAt(move.Jump.From), move.Jump.To);
                ASSERT_EQ(UnpackBoard(after), move.After);
                const int next = Estimate(heuristic, Position(after), rule.ColourCount);
                EXPECT_LE(std::abs(next - h), 1);
                EXPECT_EQ(Estimate(heuristic, Position(after), rule.ColourCount, h - 1, h + 1), next);
            }
            ++boardsChecked;
        }
    }
    EXPECT_GT(boardsChecked, 3);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, MoveRulesTest, ::testing::Range(1, LevelCount + 1));

// Hand-made shapes where the split rule is subtle: a ring (no cube is a cut,
// yet), a bridge whose jump lands where it joins both sides again, and a
// cut cube whose jump leaves one side behind.
TEST(MoveRulesTest, CutCubesAgreeWithTheCoreOnCraftedShapes)
{
    const std::vector<std::vector<std::string>> shapes{
        {"RRR", "R*R", "RRR"},
        {"R*R", "RRR", "R*R"},
        {"*R*", "RRR", "*R*", "*R*"},
        {"RR**", "*RR*", "**RR"},
        {"R*R*", "RRRR", "**R*", "**R*"},
    };
    for (const auto &shape : shapes) {
        Board board = ClearedBoard();
        for (std::size_t i = 0; i < shape.size(); ++i)
            for (std::size_t j = 0; j < shape[i].size(); ++j)
                board[9 + i][9 + j] = shape[i][j];
        std::vector<Move> coreJumps;
        for (const CoreMove &move : CoreMoves(board, 0))
            coreJumps.push_back(move.Jump);
        EXPECT_TRUE(SameMoves(SolverMoves(Position(PackBoard(board))), coreJumps)) << shape[0];
    }
}

// The walls of the reachable area: a jump that would land in row 16 or in
// column 3 is no move for a player, a jump into column 20 is.
TEST(MoveRulesTest, JumpsStopAtTheCellsAClickReaches)
{
    Board board = ClearedBoard();
    for (int c = RegionLeft; c <= 19; ++c)
        board[13][c] = CubeColours[static_cast<std::size_t>(c % 5)];
    board[14][10] = board[RegionBottom][10] = 'R';
    std::array<Move, MaxMoves> moves{};
    const Position pos(PackBoard(board));
    const std::vector<Move> found = [&] {
        const int count = pos.LegalMoves(moves);
        return std::vector<Move>(moves.begin(), moves.begin() + count);
    }();
    const auto has = [&](int fromRow, int fromCol, int toRow, int toCol) {
        const Move move{static_cast<std::uint8_t>(CellIndex(fromRow, fromCol)),
                        static_cast<std::uint8_t>(CellIndex(toRow, toCol))};
        return std::find(found.begin(), found.end(), move) != found.end();
    };
    EXPECT_TRUE(has(13, RegionLeft, 13, 20));
    for (const Move &move : found) {
        EXPECT_LE(BoardRowOf(move.To), RegionBottom);
        EXPECT_GE(BoardColOf(move.To), RegionLeft);
    }
    std::vector<Move> coreJumps;
    for (const CoreMove &move : CoreMoves(board, 0))
        coreJumps.push_back(move.Jump);
    EXPECT_TRUE(SameMoves(found, coreJumps));
}

} // namespace
} // namespace talvo::solver::test
