// The support charge and the estimate it lifts, held against a slow
// reference that walks every cheapest way of every cube one move at a time,
// and the lifted estimate's consistency, and its admissibility on a whole
// reachable set of a small level.
#include "support/CoreRules.h"

#include "game/Levels.h"
#include "ChargedEstimate.h"
#include "Heuristic.h"
#include "Position.h"
#include "solver/Problem.h"
#include "SupportCharge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace talvo::solver::test {
namespace {

// Each colour's cubes in scan order, and every cube's cell, as the search
// hands them to the charge.
CubeLayout LayoutOf(const Position &pos)
{
    CubeLayout cubes;
    std::array<int, 5> count{};
    for (int k = 0; k < pos.CubeCount(); ++k) {
        const int c = pos.ColourOf(k);
        cubes.Rows[c][count[c]] = pos.RowOf(k);
        cubes.Cols[c][count[c]++] = pos.ColOf(k);
        cubes.Occupied[static_cast<std::size_t>(pos.CellOf(k) >> 6)] |= std::uint64_t{1} << (pos.CellOf(k) & 63);
    }
    return cubes;
}

// The plain estimate, the joint search's runs for it, and the estimate with
// the support charge. `found` hands those runs to the charge as a first
// try; `listed` lists each colour's runs only as far as the joint extra, as
// the search does for a child, instead of as far as MaxExtra.
struct Estimates {
    int Sum = 0;
    int Plain = 0;
    int Charged = 0;
    Witness Found{};
};

Estimates EstimatesOf(ChargedEstimate &estimate, const PackedState &state, int colours, bool found = true,
                      bool listed = false)
{
    Heuristic &heuristic = estimate.Plain();
    const Position pos(state);
    std::array<ColourPlan, 5> plans = PlansOf(heuristic, pos, colours);
    std::array<const ColourPlan *, 5> planOf{};
    Estimates e;
    for (int c = 0; c < colours; ++c) {
        planOf[c] = &plans[c];
        e.Sum += plans[c].Cost;
    }
    e.Plain = heuristic.Combine(planOf.data(), colours, 0, 1000, &e.Found);
    const CubeLayout cubes = LayoutOf(pos);
    if (listed && e.Plain - e.Sum < JointCap) {
        for (int c = 0; c < colours; ++c) {
            plans[c] = ColourPlan{};
            heuristic.ExtendPlan(heuristic.RowsSummary(heuristic.Sorted(cubes.Rows[c].data())),
                                 heuristic.ColsSummary(heuristic.Sorted(cubes.Cols[c].data())), plans[c],
                                 e.Plain - e.Sum);
        }
    }
    e.Charged = e.Plain + estimate.ChargeOf(planOf.data(), colours, e.Plain - e.Sum, cubes,
                                            found ? &e.Found : nullptr);
    return e;
}

bool CoreSolved(const Board &board, int level)
{
    Game game;
    game.cubea = board;
    game.LevelType = static_cast<std::int16_t>(level);
    return game.CheckSolved();
}

// The charge worked out the slow way, sharing no code with the solver. Cells
// are region indices, row * RegionCols + col.
class Reference {
public:
    Reference(const Board &board, const SolvedRule &rule)
        : m_rule(rule)
        , m_occupied(RegionCells, false)
        , m_cubes(static_cast<std::size_t>(rule.ColourCount))
    {
        // Numbered as the joint search numbers its runs.
        for (int row = 0; row < RegionRows; ++row)
            for (int col = 0; col + rule.RunLength <= RegionCols; ++col)
                AddRun(row, col, 0, 1);
        for (int col = 0; col < RegionCols; ++col)
            for (int row = 0; row + rule.RunLength <= RegionRows; ++row)
                AddRun(row, col, 1, 0);
        for (int r = RegionTop; r <= RegionBottom; ++r) {
            for (int c = RegionLeft; c <= RegionRight; ++c) {
                if (!IsCube(board[r][c]))
                    continue;
                m_occupied[static_cast<std::size_t>(CellIndex(r, c))] = true;
                const int colour = ColourIndex(board[r][c]);
                if (colour < rule.ColourCount)
                    m_cubes[static_cast<std::size_t>(colour)].push_back(CellIndex(r, c));
            }
        }
        Order order{};
        std::iota(order.begin(), order.begin() + rule.RunLength, 0);
        do
            m_orders.push_back(order);
        while (std::next_permutation(order.begin(), order.begin() + rule.RunLength));
        for (int c = 0; c < rule.ColourCount; ++c) {
            std::vector<int> costs;
            for (int run = 0; run < RunCount(); ++run) {
                const auto counts = CountsOf(c, run);
                int best = 1000;
                for (const Order &each : m_orders)
                    best = std::min(best, OrderCost(counts, each));
                costs.push_back(best);
            }
            m_cheapest.push_back(*std::min_element(costs.begin(), costs.end()));
            m_sum += m_cheapest.back();
            m_costs.push_back(std::move(costs));
            // The runs the joint estimate may choose, cheapest first.
            std::vector<int> near;
            for (int run = 0; run < RunCount(); ++run)
                if (Extra(c, run) <= MaxExtra)
                    near.push_back(run);
            std::stable_sort(near.begin(), near.end(), [&](int a, int b) { return Extra(c, a) < Extra(c, b); });
            m_near.push_back(std::move(near));
        }
    }

    int RunCount() const { return static_cast<int>(m_runs.size()); }
    int Sum() const { return m_sum; }
    // How much more than its cheapest this run costs the colour.
    int Extra(int colour, int run) const
    {
        return m_costs[static_cast<std::size_t>(colour)][static_cast<std::size_t>(run)] -
               m_cheapest[static_cast<std::size_t>(colour)];
    }

    bool Charges(const Witness &runs)
    {
        // The cells a cube may stand on: where one stands now, the runs'
        // cells, and every cell a cheapest way of a pair some cheapest order
        // uses lands on before its last jump.
        std::vector<bool> reach = m_occupied;
        for (int c = 0; c < m_rule.ColourCount; ++c) {
            for (const int cell : m_runs[runs[static_cast<std::size_t>(c)]])
                reach[static_cast<std::size_t>(cell)] = true;
            for (const auto &[pair, ways] : FillOf(c, runs[static_cast<std::size_t>(c)]).Ways)
                for (const Way &way : ways.Ways)
                    for (std::size_t k = 0; k + 1 < way.Landings.size(); ++k)
                        reach[static_cast<std::size_t>(way.Landings[k])] = true;
        }
        // A cube that every cheapest order of its colour leaves where it
        // stands never moves: no jump can land there.
        std::vector<bool> staying(RegionCells, false);
        for (int c = 0; c < m_rule.ColourCount; ++c) {
            const int run = runs[static_cast<std::size_t>(c)];
            const Fill &fill = FillOf(c, run);
            for (int i = 0; i < m_rule.RunLength; ++i) {
                const int cell = m_cubes[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
                staying[static_cast<std::size_t>(cell)] =
                    std::all_of(fill.Orders.begin(), fill.Orders.end(), [&](const Order &order) {
                        return m_runs[static_cast<std::size_t>(run)][static_cast<std::size_t>(order[i])] == cell;
                    });
            }
        }
        for (int c = 0; c < m_rule.ColourCount; ++c) {
            const Fill &fill = FillOf(c, runs[static_cast<std::size_t>(c)]);
            const auto stranded = [&](int cube, int place) {
                const CheapestWays &ways = fill.Ways.at({cube, place});
                if (ways.Ways.empty())
                    return false; // already on its cell
                return std::none_of(ways.Ways.begin(), ways.Ways.end(), [&](const Way &way) {
                    return std::all_of(way.Passed.begin(), way.Passed.end(),
                                       [&](const std::vector<int> &cells) { return Over(cells, reach); }) &&
                           std::none_of(way.Landings.begin(), way.Landings.end(),
                                        [&](int cell) { return staying[static_cast<std::size_t>(cell)]; });
                });
            };
            const bool charged = std::all_of(fill.Orders.begin(), fill.Orders.end(), [&](const Order &order) {
                for (int i = 0; i < m_rule.RunLength; ++i)
                    if (stranded(i, order[static_cast<std::size_t>(i)]))
                        return true;
                return false;
            });
            if (charged)
                return true;
        }
        return false;
    }

    // The estimate with and without the charge: the least extra below
    // JointCap of one run per colour, no two sharing a cell, all forming
    // one group, and whether every such choice at that extra is charged.
    std::pair<int, int> Values()
    {
        for (int extra = 0; extra < JointCap; ++extra) {
            std::vector<Witness> sets;
            Witness chosen{};
            std::vector<int> taken(RegionCells, 0);
            Place(0, extra, chosen, taken, sets);
            if (sets.empty())
                continue;
            const bool charged = std::all_of(sets.begin(), sets.end(), [&](const Witness &s) { return Charges(s); });
            return {m_sum + extra, m_sum + extra + (charged ? 1 : 0)};
        }
        return {m_sum + JointCap, m_sum + JointCap};
    }

private:
    // An order of a colour's cubes onto a run: the place of each cube.
    using Order = std::array<int, 5>;

    // One cheapest way of one cube to one cell: where each jump lands, and
    // the cells it passes over, which must hold cubes then.
    struct Way {
        std::vector<int> Landings;
        std::vector<std::vector<int>> Passed;
    };
    struct CheapestWays {
        std::vector<Way> Ways;
    };
    static bool Over(const std::vector<int> &cells, const std::vector<bool> &reach)
    {
        return std::all_of(cells.begin(), cells.end(), [&](int cell) { return reach[static_cast<std::size_t>(cell)]; });
    }
    struct Fill {
        std::vector<Order> Orders; // every cheapest one
        std::map<std::pair<int, int>, CheapestWays> Ways; // by (cube, place), for the pairs those orders use
    };

    static int Steps(int d) { return d == 0 ? 0 : (d == 1 || d == -1) ? 2 : 1; }
    static int CountOf(int from, int to)
    {
        return Steps(from / RegionCols - to / RegionCols) + Steps(from % RegionCols - to % RegionCols);
    }

    void AddRun(int row, int col, int dr, int dc)
    {
        std::vector<int> cells;
        for (int k = 0; k < m_rule.RunLength; ++k)
            cells.push_back((row + dr * k) * RegionCols + col + dc * k);
        m_runs.push_back(cells);
    }

    // [cube][place]: each cube's count for each cell of the run.
    std::array<std::array<int, 5>, 5> CountsOf(int colour, int run) const
    {
        std::array<std::array<int, 5>, 5> counts{};
        for (int i = 0; i < m_rule.RunLength; ++i)
            for (int p = 0; p < m_rule.RunLength; ++p)
                counts[i][p] = CountOf(m_cubes[static_cast<std::size_t>(colour)][static_cast<std::size_t>(i)],
                                       m_runs[static_cast<std::size_t>(run)][static_cast<std::size_t>(p)]);
        return counts;
    }

    int OrderCost(const std::array<std::array<int, 5>, 5> &counts, const Order &order) const
    {
        int cost = 0;
        const int *place = order.data();
        for (int i = 0; i < m_rule.RunLength; ++i)
            cost += counts[i].data()[place[i]];
        return cost;
    }

    // Every sequence of exactly `left` moves from `at` to `target`, each
    // changing one coordinate by two or more and staying in the region.
    static void Walk(int at, int target, int left, std::vector<int> &path, CheapestWays &ways)
    {
        if (left == 0) {
            if (at != target)
                return;
            Way way;
            for (std::size_t i = 1; i < path.size(); ++i) {
                const int from = path[i - 1];
                const int landing = path[i];
                const int step = from / RegionCols == landing / RegionCols ? 1 : RegionCols;
                std::vector<int> passed;
                for (int cell = std::min(from, landing) + step; cell < std::max(from, landing); cell += step)
                    passed.push_back(cell);
                way.Landings.push_back(landing);
                way.Passed.push_back(std::move(passed));
            }
            ways.Ways.push_back(std::move(way));
            return;
        }
        const int row = at / RegionCols;
        const int col = at % RegionCols;
        const auto step = [&](int next) {
            if (CountOf(next, target) > left - 1)
                return; // no way from there in the moves left
            path.push_back(next);
            Walk(next, target, left - 1, path, ways);
            path.pop_back();
        };
        for (int r = 0; r < RegionRows; ++r)
            if (std::abs(r - row) >= 2)
                step(r * RegionCols + col);
        for (int c = 0; c < RegionCols; ++c)
            if (std::abs(c - col) >= 2)
                step(row * RegionCols + c);
    }

    const Fill &FillOf(int colour, int run)
    {
        const auto known = m_fills.find({colour, run});
        if (known != m_fills.end())
            return known->second;
        Fill &fill = m_fills[{colour, run}];
        const int best = m_costs[static_cast<std::size_t>(colour)][static_cast<std::size_t>(run)];
        const auto counts = CountsOf(colour, run);
        for (const Order &order : m_orders)
            if (OrderCost(counts, order) == best)
                fill.Orders.push_back(order);
        for (const Order &cheapest : fill.Orders) {
            for (int i = 0; i < m_rule.RunLength; ++i) {
                const int place = cheapest[static_cast<std::size_t>(i)];
                if (fill.Ways.contains({i, place}))
                    continue;
                const int from = m_cubes[static_cast<std::size_t>(colour)][static_cast<std::size_t>(i)];
                const int to = m_runs[static_cast<std::size_t>(run)][static_cast<std::size_t>(place)];
                CheapestWays &ways = fill.Ways[{i, place}];
                std::vector<int> path{from};
                if (from != to)
                    Walk(from, to, CountOf(from, to), path, ways);
                EXPECT_EQ(ways.Ways.empty(), from == to) << "no cheapest way from " << from << " to " << to;
            }
        }
        return fill;
    }

    void Place(int colour, int budget, Witness &chosen, std::vector<int> &taken, std::vector<Witness> &sets) const
    {
        if (colour == m_rule.ColourCount) {
            if (OneGroup(chosen, taken))
                sets.push_back(chosen);
            return;
        }
        for (const int run : m_near[static_cast<std::size_t>(colour)]) {
            const int extra = Extra(colour, run);
            if (extra > budget)
                break;
            const std::vector<int> &cells = m_runs[static_cast<std::size_t>(run)];
            if (std::any_of(cells.begin(), cells.end(),
                            [&](int cell) { return taken[static_cast<std::size_t>(cell)] != 0; }))
                continue;
            for (const int cell : cells)
                taken[static_cast<std::size_t>(cell)] = 1;
            chosen[static_cast<std::size_t>(colour)] = static_cast<std::uint16_t>(run);
            Place(colour + 1, budget - extra, chosen, taken, sets);
            for (const int cell : cells)
                taken[static_cast<std::size_t>(cell)] = 0;
        }
    }

    // Whether the chosen runs' cells form one group, by a flood fill.
    bool OneGroup(const Witness &chosen, std::vector<int> &taken) const
    {
        std::array<int, 25> reached{};
        int count = 1;
        reached[0] = m_runs[chosen[0]][0];
        taken[static_cast<std::size_t>(reached[0])] = 2;
        for (int at = 0; at < count; ++at) {
            const int row = reached[at] / RegionCols;
            const int col = reached[at] % RegionCols;
            for (const auto &[r, c] : {std::pair{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}}) {
                if (r < 0 || r >= RegionRows || c < 0 || c >= RegionCols || taken[r * RegionCols + c] != 1)
                    continue;
                taken[r * RegionCols + c] = 2;
                reached[count++] = r * RegionCols + c;
            }
        }
        for (int at = 0; at < count; ++at)
            taken[static_cast<std::size_t>(reached[at])] = 1;
        return count == m_rule.ColourCount * m_rule.RunLength;
    }

    SolvedRule m_rule;
    std::vector<std::vector<int>> m_runs;
    std::vector<bool> m_occupied;
    std::vector<std::vector<int>> m_cubes; // [colour]: cells
    std::vector<std::vector<int>> m_costs; // [colour][run]
    std::vector<int> m_cheapest;
    std::vector<std::vector<int>> m_near; // [colour]: runs at most MaxExtra above the cheapest
    std::vector<Order> m_orders;          // every order of N cubes
    int m_sum = 0;
    std::map<std::pair<int, int>, Fill> m_fills;
};

// The layout with each colour's cubes in a shuffled order: the charge must
// not depend on which cube is listed first.
CubeLayout Shuffled(CubeLayout cubes, int colours, int runLength, std::mt19937 &random)
{
    for (int c = 0; c < colours; ++c) {
        for (int i = runLength - 1; i > 0; --i) {
            const int j = static_cast<int>(random() % static_cast<unsigned>(i + 1));
            std::swap(cubes.Rows[c][i], cubes.Rows[c][j]);
            std::swap(cubes.Cols[c][i], cubes.Cols[c][j]);
        }
    }
    return cubes;
}

std::string RunsText(const Witness &runs, int colours)
{
    std::string text = "runs";
    for (int c = 0; c < colours; ++c)
        text += " " + std::to_string(runs[static_cast<std::size_t>(c)]);
    return text;
}

// The charge of the joint search's runs and of random choices, near the
// cheapest and anywhere, equals the reference's; one charge object serves
// every board, so what it keeps from one set of runs is reused or replaced
// for the next.
TEST(SupportChargeTest, EqualsASlowReferenceOnReachableBoards)
{
    int charged = 0;
    int uncharged = 0;
    for (const int level : {8, 12, 15, 16}) {
        const SolvedRule rule = SolvedRuleOf(level);
        ChargedEstimate estimate(rule.RunLength);
        SupportCharge support(rule.RunLength);
        std::mt19937 random(static_cast<unsigned>(level));
        for (const std::uint32_t seed : {1U, 4U}) {
            for (const Board &board : RandomWalk(DealtBoard(level, seed), level, 8, random)) {
                const PackedState state = PackBoard(board);
                Reference reference(board, rule);
                std::vector<Witness> sets;
                const Estimates e = EstimatesOf(estimate, state, rule.ColourCount);
                if (e.Plain - e.Sum < JointCap)
                    sets.push_back(e.Found);
                for (int trial = 0; trial < 4; ++trial) {
                    Witness runs{};
                    for (int c = 0; c < rule.ColourCount; ++c) {
                        int run = 0;
                        do
                            run = static_cast<int>(random() % static_cast<unsigned>(reference.RunCount()));
                        while (trial < 3 && reference.Extra(c, run) > MaxExtra);
                        runs[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(run);
                    }
                    sets.push_back(runs);
                }
                for (const Witness &runs : sets) {
                    SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed) + ", " +
                                 RunsText(runs, rule.ColourCount));
                    const bool expected = reference.Charges(runs);
                    const CubeLayout cubes =
                        Shuffled(LayoutOf(Position(state)), rule.ColourCount, rule.RunLength, random);
                    EXPECT_EQ(support.Charges(cubes, support.KeysOf(cubes, rule.ColourCount), runs, rule.ColourCount), expected);
                    (expected ? charged : uncharged) += 1;
                }
            }
        }
    }
    EXPECT_GT(charged, 0);
    EXPECT_GT(uncharged, 0);
}

// Runs of two, numbered as the joint search numbers them.
constexpr std::uint16_t Across(int row, int col)
{
    return static_cast<std::uint16_t>(row * (RegionCols - 1) + col);
}
constexpr std::uint16_t Down(int row, int col)
{
    return static_cast<std::uint16_t>(RegionRows * (RegionCols - 1) + col * (RegionRows - 1) + row);
}

// The charge and the reference, each asked of these runs on a board made
// by hand.
void ExpectCharge(const Board &board, int level, const Witness &runs, bool charged, const std::string &name)
{
    ASSERT_FALSE(ProblemError({level, board}).has_value()) << name;
    const SolvedRule rule = SolvedRuleOf(level);
    SupportCharge support(rule.RunLength);
    const CubeLayout cubes = LayoutOf(Position(PackBoard(board)));
    EXPECT_EQ(support.Charges(cubes, support.KeysOf(cubes, rule.ColourCount), runs, rule.ColourCount), charged)
        << name;
    EXPECT_EQ(Reference(board, rule).Charges(runs), charged) << name;
}

// Hand-made boards of runs of two (region rows and columns). In the first
// five, red's (0,6) must jump straight down onto (2,6) or (3,6), red's
// other cube already stands on its place, and green and blue either stand
// on theirs or have one cheapest order each. The jump passes over (1,6),
// and over (2,6) too on its way to (3,6); each must hold a cube then: one
// that stands there now, one that stops there on a cheapest way of its own,
// or one of a run's cells. In the last, red's (5,2) must reach
// (3,4) in two jumps: up over (4,2) to (3,2) and across, or across over
// green's (5,3) to (5,4) and up over (4,4); nothing can stand on (4,2) or
// (4,4).
TEST(SupportChargeTest, HoldsOnlyWhereNothingCanStandWhereAJumpPasses)
{
    using Cells = std::vector<std::pair<int, int>>;
    struct Case {
        const char *Name;
        int Level;
        std::array<Cells, 3> Cubes; // red, green, blue
        Witness Runs;
        bool Charged;
    };
    const std::vector<Case> cases{
        {"nothing can stand on the cell passed",
         2, {Cells{{0, 6}, {2, 7}}, Cells{{1, 7}, {1, 8}}, Cells{{0, 7}, {0, 8}}},
         {Across(2, 6), Across(1, 7), Across(0, 7)}, true},
        {"a cube stands on the cell passed",
         2, {Cells{{0, 6}, {2, 7}}, Cells{{1, 6}, {1, 7}}, Cells{{0, 7}, {0, 8}}},
         {Across(2, 6), Across(1, 6), Across(0, 7)}, false},
        {"a cube lands on the cell passed first",
         2, {Cells{{0, 6}, {2, 7}}, Cells{{1, 7}, {1, 8}}, Cells{{0, 7}, {0, 8}}},
         {Across(2, 6), Across(1, 5), Across(0, 7)}, false},
        {"nothing can stand on the second cell passed",
         2, {Cells{{0, 6}, {3, 7}}, Cells{{1, 6}, {1, 7}}, Cells{{2, 7}, {2, 8}}},
         {Across(3, 6), Across(1, 6), Across(2, 7)}, true},
        {"a cube lands on the second cell passed first",
         2, {Cells{{0, 6}, {3, 7}}, Cells{{1, 6}, {1, 7}}, Cells{{2, 7}, {2, 8}}},
         {Across(3, 6), Across(1, 6), Across(2, 5)}, false},
        {"nothing can stand where the corners' jumps pass",
         1, {Cells{{3, 3}, {5, 2}}, Cells{{4, 3}, {5, 3}}, Cells{}},
         {Across(3, 3), Down(4, 3)}, true},
    };
    for (const Case &test : cases) {
        Board board = ClearedBoard();
        for (std::size_t colour = 0; colour < test.Cubes.size(); ++colour)
            for (const auto &[r, c] : test.Cubes[colour])
                board[RegionTop + r][RegionLeft + c] = CubeColours[colour];
        ExpectCharge(board, test.Level, test.Runs, test.Charged, test.Name);
    }
}

// Boards met on random walks from deals of levels 15 and 16 (region rows),
// with runs (numbered as the joint search numbers them) where some colour
// is clear with its own support alone only by a way that lands on a cube
// that stays, and charged once such landings are refused.
TEST(SupportChargeTest, HoldsWhereTheOnlyWaysLandOnACubeThatStays)
{
    struct Case {
        int Level;
        std::array<const char *, RegionRows> Rows;
        Witness Runs;
    };
    const std::vector<Case> cases{
        {15,
         {"*****************", "*****************", "***Y*************", "***GRGB****B*****",
          "***GBR***BRY*****", "****YGY*RB*******", "******RGY********", "*****************",
          "*****************", "*****************", "*****************"},
         {6, 69, 247, 67}},
        {16,
         {"*****************", "*****************", "*****************", "*********B*******",
          "*****G*B*R*******", "*****BRPGP*******", "**GBYPP**RYBYY***", "****GG**YRP******",
          "*****R***********", "*****************", "*****************"},
         {208, 182, 81, 86, 111}},
    };
    for (const Case &test : cases) {
        Board board = ClearedBoard();
        for (int r = 0; r < RegionRows; ++r)
            for (int c = 0; c < RegionCols; ++c)
                board[RegionTop + r][RegionLeft + c] = test.Rows[static_cast<std::size_t>(r)][c];
        ExpectCharge(board, test.Level, test.Runs, true, "level " + std::to_string(test.Level));
    }
}

// The lifted estimate equals the reference's: every choice of runs at the
// least extra found by brute force, each tested by the reference charge.
// Asked with and without the joint search's own runs as the first try, so
// that the enumeration through the joint search is checked on its own, and
// with the runs listed only as far as the joint extra, as the search asks.
// Some boards stand at the cap, where the charge never adds.
TEST(SupportChargeTest, ChargedEstimateEqualsASlowReference)
{
    int lifted = 0;
    int atCap = 0;
    int boards = 0;
    for (const int level : {2, 4, 8, 11, 12, 15, 16}) {
        const SolvedRule rule = SolvedRuleOf(level);
        ChargedEstimate estimate(rule.RunLength);
        for (const std::uint32_t seed : {3U, 9U}) {
            std::mt19937 random(static_cast<unsigned>(level) * 16 + seed);
            for (const Board &board : RandomWalk(DealtBoard(level, seed), level, 10, random)) {
                SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed) + ", board " +
                             std::to_string(boards++));
                const PackedState state = PackBoard(board);
                Reference reference(board, rule);
                const auto [plain, charged] = reference.Values();
                const Estimates e = EstimatesOf(estimate, state, rule.ColourCount);
                EXPECT_EQ(e.Plain, plain);
                EXPECT_EQ(e.Charged, charged);
                EXPECT_EQ(EstimatesOf(estimate, state, rule.ColourCount, false).Charged, charged);
                EXPECT_EQ(EstimatesOf(estimate, state, rule.ColourCount, false, true).Charged, charged);
                lifted += charged > plain ? 1 : 0;
                atCap += plain == reference.Sum() + JointCap ? 1 : 0;
            }
        }
    }
    EXPECT_GT(lifted, 0);
    EXPECT_GT(atCap, 0);
}

// A solved board's neighbourhood, reached by a walk from it: the lifted
// estimate is 0 only there, and near it most charges fire.
Board SolvedBoard(const SolvedRule &rule)
{
    Board board = ClearedBoard();
    for (int c = 0; c < rule.ColourCount; ++c)
        for (int k = 0; k < rule.RunLength; ++k)
            board[9 + c][9 + k] = CubeColours[static_cast<std::size_t>(c)];
    return board;
}

// The lifted estimate changes by at most one per jump and is 0 exactly on
// the boards the core calls solved, on walks from the deal and from a
// solved board, some of whose boards or children the charge lifts.
TEST(SupportChargeTest, ChargedEstimateIsConsistent)
{
    int lifted = 0;
    for (const int level : {12, 15, 16}) {
        const SolvedRule rule = SolvedRuleOf(level);
        ChargedEstimate estimate(rule.RunLength);
        std::mt19937 random(static_cast<unsigned>(level) + 200);
        for (const Board &from : {DealtBoard(level, 3), SolvedBoard(rule)}) {
            for (const Board &board : RandomWalk(from, level, 12, random)) {
                const PackedState state = PackBoard(board);
                const Position pos(state);
                const Estimates e = EstimatesOf(estimate, state, rule.ColourCount);
                const int h = e.Charged;
                lifted += h > e.Plain ? 1 : 0;
                EXPECT_EQ(h == 0, CoreSolved(board, level)) << "level " << level;
                std::array<Move, MaxMoves> moves{};
                const int count = pos.LegalMoves(moves);
                for (int m = 0; m < count; ++m) {
                    const PackedState after = pos.Apply(pos.CubeAt(moves[m].From), moves[m].To);
                    const int next = EstimatesOf(estimate, after, rule.ColourCount).Charged;
                    EXPECT_LE(std::abs(next - h), 1) << "level " << level << ", jump " << int{moves[m].From} << " -> "
                                                      << int{moves[m].To};
                    EXPECT_EQ(next == 0, CoreSolved(UnpackBoard(after), level));
                }
            }
        }
    }
    EXPECT_GT(lifted, 0);
}

struct StateHash {
    std::size_t operator()(const PackedState &s) const { return HashOf(s); }
};

// Whether each colour's cubes stand in one straight run, read off the cube
// cells: the core's rule for a colour with exactly one run's cubes, and
// cheap enough for whole reachable sets.
bool InRuns(const Position &pos, const SolvedRule &rule)
{
    const CubeLayout cubes = LayoutOf(pos);
    for (int c = 0; c < rule.ColourCount; ++c) {
        const auto [lowRow, highRow] =
            std::minmax_element(cubes.Rows[c].begin(), cubes.Rows[c].begin() + rule.RunLength);
        const auto [lowCol, highCol] =
            std::minmax_element(cubes.Cols[c].begin(), cubes.Cols[c].begin() + rule.RunLength);
        const int rows = *highRow - *lowRow;
        const int cols = *highCol - *lowCol;
        if (!((rows == 0 && cols == rule.RunLength - 1) || (cols == 0 && rows == rule.RunLength - 1)))
            return false;
    }
    return true;
}

// Every board reachable from the start, and each one's distance to the
// nearest solved board (-1: none): jumps are reversible, so a breadth-first
// search from all solved boards at once, over the jumps found on the way
// out, gives it.
struct Reachable {
    std::vector<PackedState> States;
    std::vector<int> Distance;
    // The boards one jump from board s: Next[First[s] .. First[s + 1] - 1].
    std::vector<std::size_t> First{0};
    std::vector<int> Next;
};

Reachable DistancesToSolved(const SolvedRule &rule, const Board &start)
{
    Reachable reachable;
    std::vector<PackedState> &states = reachable.States;
    states.push_back(PackBoard(start));
    std::unordered_map<PackedState, int, StateHash> index{{states.front(), 0}};
    std::vector<std::size_t> &first = reachable.First;
    std::vector<int> &next = reachable.Next;
    std::vector<int> queue;
    std::array<Move, MaxMoves> moves{};
    for (std::size_t at = 0; at < states.size(); ++at) {
        const Position pos(states[at]);
        if (InRuns(pos, rule))
            queue.push_back(static_cast<int>(at));
        const int count = pos.LegalMoves(moves);
        for (int m = 0; m < count; ++m) {
            const auto [it, fresh] =
                index.emplace(pos.Apply(pos.CubeAt(moves[m].From), moves[m].To), static_cast<int>(states.size()));
            if (fresh)
                states.push_back(it->first);
            next.push_back(it->second);
        }
        first.push_back(next.size());
    }
    reachable.Distance.assign(states.size(), -1);
    for (const int s : queue)
        reachable.Distance[static_cast<std::size_t>(s)] = 0;
    for (std::size_t at = 0; at < queue.size(); ++at) {
        const auto s = static_cast<std::size_t>(queue[at]);
        for (std::size_t e = first[s]; e < first[s + 1]; ++e) {
            int &d = reachable.Distance[static_cast<std::size_t>(next[e])];
            if (d < 0) {
                d = reachable.Distance[s] + 1;
                queue.push_back(next[e]);
            }
        }
    }
    return reachable;
}

// The lifted estimate never exceeds the exact distance to a solved board,
// on every board reachable from a deal of level 5: some 300,000 boards, on
// about one in seven of which the charge lifts the estimate; it is 0 only on
// solved ones, and over every jump among them it changes by at most one.
TEST(SupportChargeTest, ChargedEstimateIsAdmissibleOnAWholeReachableSet)
{
    const int level = 5;
    const SolvedRule rule = SolvedRuleOf(level);
    ChargedEstimate estimate(rule.RunLength);
    const Reachable reachable = DistancesToSolved(rule, DealtBoard(level, 1));
    std::vector<int> charged;
    int lifted = 0;
    for (std::size_t s = 0; s < reachable.States.size(); ++s) {
        const int d = reachable.Distance[s];
        ASSERT_GE(d, 0) << "a reachable board with no way to a solved one";
        const Estimates e = EstimatesOf(estimate, reachable.States[s], rule.ColourCount);
        EXPECT_LE(e.Charged, d) << "board " << s << ", plain estimate " << e.Plain;
        EXPECT_EQ(e.Charged == 0, d == 0) << "board " << s;
        charged.push_back(e.Charged);
        lifted += e.Charged > e.Plain ? 1 : 0;
    }
    EXPECT_GT(lifted, 0);
    for (std::size_t s = 0; s < reachable.States.size(); ++s)
        for (std::size_t j = reachable.First[s]; j < reachable.First[s + 1]; ++j)
            EXPECT_LE(std::abs(charged[s] - charged[static_cast<std::size_t>(reachable.Next[j])]), 1)
                << "boards " << s << " and " << reachable.Next[j];
}

} // namespace
} // namespace talvo::solver::test
