// The solver's move generator and estimate, held against the game core's own
// rules on many random reachable boards of every level.
#include "support/CoreRules.h"

#include "game/Levels.h"
#include "Heuristic.h"
#include "Position.h"
#include "solver/Problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>

namespace talvo::solver::test {
namespace {

// The estimate in full, and with the range a neighbour's estimate allows.
int Estimate(Heuristic &heuristic, const Position &pos, int colours, int lowest = 0, int highest = 1000)
{
    const std::array<ColourPlan, 5> plans = PlansOf(heuristic, pos, colours);
    std::array<const ColourPlan *, 5> planOf{};
    for (int c = 0; c < colours; ++c)
        planOf[c] = &plans[c];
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

// The estimate worked out the slow way, sharing no code with the solver:
// every straight run of N region cells, each colour's cost for it as the
// cheapest of all orders of its cubes, and every choice of one run per
// colour whose extras stay within the cap, tested for shared cells and for
// forming one group by a flood fill.
class ReferenceEstimate {
public:
    ReferenceEstimate(const Board &board, const SolvedRule &rule)
        : m_rule(rule)
    {
        for (int row = 0; row < RegionRows; ++row)
            for (int col = 0; col < RegionCols; ++col)
                for (const auto &[dr, dc] : {std::pair{0, 1}, std::pair{1, 0}})
                    if (row + dr * (rule.RunLength - 1) < RegionRows && col + dc * (rule.RunLength - 1) < RegionCols)
                        m_runs.push_back({row, col, dr, dc});
        for (int c = 0; c < rule.ColourCount; ++c) {
            std::vector<std::pair<int, int>> cubes;
            for (int r = RegionTop; r <= RegionBottom; ++r)
                for (int col = RegionLeft; col <= RegionRight; ++col)
                    if (ColourIndex(board[r][col]) == c)
                        cubes.emplace_back(r - RegionTop, col - RegionLeft);
            std::vector<int> costs;
            for (const Run &run : m_runs)
                costs.push_back(CostFor(cubes, run));
            m_costs.push_back(costs);
            m_sum += *std::min_element(costs.begin(), costs.end());
        }
    }

    int Sum() const { return m_sum; }

    int Value() { return m_sum + Least(-1, true); }

    // The least extra below JointCap (else JointCap) of one run for each
    // colour but `without`, no two sharing a cell, and forming one group if
    // `group`.
    int Least(int without, bool group)
    {
        std::vector<int> chosen;
        int best = JointCap;
        Place(chosen, 0, 0, best, without, group);
        return best;
    }

private:
    struct Run {
        int Row, Col, Dr, Dc;
    };

    int CostFor(std::vector<std::pair<int, int>> cubes, const Run &run) const
    {
        std::sort(cubes.begin(), cubes.end());
        int best = 1000;
        do {
            int cost = 0;
            for (int k = 0; k < m_rule.RunLength; ++k)
                cost += StepCost(cubes[k].first - (run.Row + run.Dr * k)) +
                        StepCost(cubes[k].second - (run.Col + run.Dc * k));
            best = std::min(best, cost);
        } while (std::next_permutation(cubes.begin(), cubes.end()));
        return best;
    }

    void Place(std::vector<int> &chosen, int c, int spent, int &best, int without, bool group)
    {
        if (c == without) {
            Place(chosen, c + 1, spent, best, without, group);
            return;
        }
        if (c == m_rule.ColourCount) {
            if (!group || OneGroup(chosen))
                best = std::min(best, spent);
            return;
        }
        const int cheapest = *std::min_element(m_costs[c].begin(), m_costs[c].end());
        for (std::size_t i = 0; i < m_runs.size(); ++i) {
            const int extra = m_costs[c][i] - cheapest;
            if (spent + extra >= best || Overlaps(chosen, static_cast<int>(i)))
                continue;
            chosen.push_back(static_cast<int>(i));
            Place(chosen, c + 1, spent + extra, best, without, group);
            chosen.pop_back();
        }
    }

    std::vector<std::pair<int, int>> CellsOf(int run) const
    {
        std::vector<std::pair<int, int>> cells;
        for (int k = 0; k < m_rule.RunLength; ++k)
            cells.emplace_back(m_runs[run].Row + m_runs[run].Dr * k, m_runs[run].Col + m_runs[run].Dc * k);
        return cells;
    }

    bool Overlaps(const std::vector<int> &chosen, int run) const
    {
        for (const int other : chosen)
            for (const auto &a : CellsOf(other))
                for (const auto &b : CellsOf(run))
                    if (a == b)
                        return true;
        return false;
    }

    bool OneGroup(const std::vector<int> &chosen) const
    {
        std::vector<std::pair<int, int>> cells;
        for (const int run : chosen)
            for (const auto &cell : CellsOf(run))
                cells.push_back(cell);
        std::vector<std::pair<int, int>> reached{cells.front()};
        for (std::size_t at = 0; at < reached.size(); ++at) {
            for (const auto &cell : cells) {
                const int d = std::abs(cell.first - reached[at].first) + std::abs(cell.second - reached[at].second);
                if (d == 1 && std::find(reached.begin(), reached.end(), cell) == reached.end())
                    reached.push_back(cell);
            }
        }
        return reached.size() == cells.size();
    }

    SolvedRule m_rule;
    std::vector<Run> m_runs;
    std::vector<std::vector<int>> m_costs; // [colour][run]
    int m_sum = 0;
};

// The solver's estimate, with its tables, its pruned joint search and its
// precomputed run contacts, equals the slow reference on reachable boards
// of every run length and colour count, some of them at the cap.
TEST(MoveRulesTest, EstimateEqualsASlowReference)
{
    int atCap = 0;
    for (const int level : {2, 4, 7, 8, 11, 12, 15, 16}) {
        const SolvedRule rule = SolvedRuleOf(level);
        Heuristic heuristic(rule.RunLength);
        std::mt19937 random(static_cast<unsigned>(level));
        for (const std::uint32_t seed : {3U, 5U}) {
            for (const Board &board : RandomWalk(DealtBoard(level, seed), level, 16, random)) {
                SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
                ReferenceEstimate reference(board, rule);
                const int expected = reference.Value();
                EXPECT_EQ(Estimate(heuristic, Position(PackBoard(board)), rule.ColourCount), expected);
                atCap += expected == reference.Sum() + JointCap ? 1 : 0;
            }
        }
    }
    EXPECT_GT(atCap, 0);
}

// What the search asks of all colours but the one a child moves: whether
// their runs can lie apart within a budget, groups aside. Some of these
// boards' colour sets cannot, at the cheapest runs or beyond.
TEST(MoveRulesTest, ApartTestEqualsASlowReference)
{
    int apart = 0;
    int notApart = 0;
    for (const int level : {4, 8, 12, 16}) {
        const SolvedRule rule = SolvedRuleOf(level);
        Heuristic heuristic(rule.RunLength);
        std::mt19937 random(static_cast<unsigned>(level));
        for (const Board &board : RandomWalk(DealtBoard(level, 7), level, 12, random)) {
            SCOPED_TRACE("level " + std::to_string(level));
            const std::array<ColourPlan, 5> plans = PlansOf(heuristic, Position(PackBoard(board)), rule.ColourCount);
            ReferenceEstimate reference(board, rule);
            for (int without = 0; without < rule.ColourCount; ++without) {
                std::array<const ColourPlan *, 5> others{};
                int count = 0;
                for (int c = 0; c < rule.ColourCount; ++c)
                    if (c != without)
                        others[count++] = &plans[c];
                const int least = reference.Least(without, false);
                for (int budget = 0; budget <= MaxExtra; ++budget) {
                    const bool fits = heuristic.FitApart(others.data(), count, budget);
                    EXPECT_EQ(fits, least <= budget) << "without colour " << without << ", budget " << budget;
                    (fits ? apart : notApart) += 1;
                }
            }
        }
    }
    EXPECT_GT(apart, 0);
    EXPECT_GT(notApart, 0);
}

// A child's coordinates come from the parent's sorted ones by one step of
// insertion: the same as sorting the changed values afresh, for repeated
// values, both ends and runs shorter than five.
TEST(MoveRulesTest, MovingOneCoordinateKeepsThemSorted)
{
    std::mt19937 random(11);
    for (const int runLength : {2, 3, 5}) {
        const Heuristic heuristic(runLength);
        for (int trial = 0; trial < 300; ++trial) {
            std::array<int, 5> values{};
            for (int k = 0; k < runLength; ++k)
                values[k] = static_cast<int>(random() % 6);
            const int cube = static_cast<int>(random() % static_cast<unsigned>(runLength));
            std::array<int, 5> changed = values;
            changed[cube] = static_cast<int>(random() % 6);
            EXPECT_EQ(Heuristic::Moved(heuristic.Sorted(values.data()), values[cube], changed[cube]),
                      heuristic.Sorted(changed.data()));
        }
    }
}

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
