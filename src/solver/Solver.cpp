// Both modes share one loop over a bucket queue and a flat state store.
// The optimal mode is partial-expansion A*: the heuristic changes by at most
// one per jump, so a child's f is the parent's, or one or two more; a node
// stores only the children whose f equals its current value and goes back
// into the open list at the next value it has children for. Only nodes that
// lie on the cheapest frontier are ever stored, which keeps memory close to
// the number of expansions rather than of generated children.
#include "solver/Solver.h"

#include "solver/OpenList.h"
#include "solver/Position.h"
#include "solver/StateStore.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>

namespace talvo::solver {

namespace {

// Path costs are stored in a byte.
constexpr int MaxCost = 250;
constexpr int CheckInterval = 256;

struct ColourGroups {
    std::array<std::array<int, 5>, 5> Rows{};
    std::array<std::array<int, 5>, 5> Cols{};
    std::array<std::array<int, 5>, 5> Cube{};
    std::array<int, 5> Count{};
};

ColourGroups GroupsOf(const Position &pos)
{
    ColourGroups groups;
    for (int k = 0; k < pos.CubeCount(); ++k) {
        const int colour = pos.ColourOf(k);
        const int i = groups.Count[colour]++;
        groups.Rows[colour][i] = pos.CellOf(k) / RegionCols;
        groups.Cols[colour][i] = pos.CellOf(k) % RegionCols;
        groups.Cube[colour][i] = k;
    }
    return groups;
}

std::vector<Move> PathTo(const StateStore &store, std::uint32_t node)
{
    std::vector<Move> moves;
    for (; store.Parent(node) != NoNode; node = store.Parent(node))
        moves.push_back(store.MoveTo(node));
    std::reverse(moves.begin(), moves.end());
    return moves;
}

} // namespace

Solver::Solver(int runLength, int colourCount)
    : m_heuristic(runLength)
    , m_colourCount(colourCount)
{
}

SolveResult Solver::Solve(const PackedState &start, const SolveOptions &options)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };

    SolveResult result;
    StateStore store;
    OpenList open;
    const int weight = options.Optimal ? 1 : options.Weight;

    std::array<ColourPlan, 5> plans{};
    std::array<const ColourPlan *, 5> planOf{};
    const auto estimate = [&](const ColourGroups &groups) {
        for (int c = 0; c < m_colourCount; ++c) {
            m_heuristic.Plan(groups.Rows[c].data(), groups.Cols[c].data(), plans[c]);
            planOf[c] = &plans[c];
        }
        return m_heuristic.Combine(planOf.data(), m_colourCount);
    };
    ColourPlan moved;

    {
        const Position pos(start);
        const int h = estimate(GroupsOf(pos));
        const std::uint32_t root = store.Add(start, HashOf(start), NoNode, {}, 0);
        store.SetRank(root, static_cast<std::uint16_t>(weight * h));
        open.Push(root, weight * h, 0);
    }

    std::array<Move, MaxMoves> moves{};
    while (!open.Empty()) {
        const OpenList::Entry entry = open.Pop();
        const std::uint32_t node = entry.Node;
        if (store.Rank(node) != entry.Priority)
            continue; // superseded by a cheaper path, or finished

        if (store.BytesUsed() + open.BytesUsed() > options.MemoryLimitBytes) {
            result.Status = SolveStatus::MemoryLimit;
            break;
        }
        if (options.TimeLimitSeconds > 0 && result.Expanded % CheckInterval == 0 &&
            elapsed() > options.TimeLimitSeconds) {
            result.Status = SolveStatus::TimeLimit;
            break;
        }
        ++result.Expanded;

        const int g = store.Cost(node);
        const Position pos(store.State(node));
        const ColourGroups groups = GroupsOf(pos);
        estimate(groups);
        int nextRank = std::numeric_limits<int>::max();

        const int count = g < MaxCost ? pos.LegalMoves(moves) : 0;
        for (int m = 0; m < count; ++m) {
            const int cube = pos.CubeAt(moves[m].From);
            const int colour = pos.ColourOf(cube);
            std::array<int, 5> rows = groups.Rows[colour];
            std::array<int, 5> cols = groups.Cols[colour];
            for (int i = 0; i < groups.Count[colour]; ++i) {
                if (groups.Cube[colour][i] == cube) {
                    rows[i] = moves[m].To / RegionCols;
                    cols[i] = moves[m].To % RegionCols;
                }
            }
            m_heuristic.Plan(rows.data(), cols.data(), moved);
            planOf[colour] = &moved;
            const int childH = m_heuristic.Combine(planOf.data(), m_colourCount);
            planOf[colour] = &plans[colour];
            const int rank = g + 1 + weight * childH;
            if (options.Optimal && rank != entry.Priority) {
                if (rank > entry.Priority)
                    nextRank = std::min(nextRank, rank);
                continue; // generated at an earlier value, or waits for a later one
            }
            if (!options.Optimal && rank > entry.Priority + 1) {
                // A child that raises the estimate waits; the parent comes
                // back one below it, when children up to that rank are due.
                nextRank = std::min(nextRank, rank - 1);
                continue;
            }

            const PackedState child = pos.Apply(cube, moves[m].To);
            const std::uint64_t hash = HashOf(child);
            std::uint32_t found = store.Find(child, hash);
            if (found == NoNode) {
                found = store.Add(child, hash, node, moves[m], g + 1);
            } else if (store.Cost(found) > g + 1) {
                store.Relink(found, node, moves[m], g + 1);
            } else {
                continue;
            }
            if (childH == 0) {
                result.Status = SolveStatus::Solved;
                result.Moves = PathTo(store, found);
                result.Proven = options.Optimal;
                result.Stored = store.Size();
                result.Seconds = elapsed();
                return result;
            }
            store.SetRank(found, static_cast<std::uint16_t>(rank));
            open.Push(found, rank, g + 1);
        }

        if (nextRank != std::numeric_limits<int>::max()) {
            store.SetRank(node, static_cast<std::uint16_t>(nextRank));
            open.Push(node, nextRank, g);
        } else {
            store.SetRank(node, StateStore::Closed);
        }
    }
    result.Stored = store.Size();
    result.Seconds = elapsed();
    return result;
}

} // namespace talvo::solver
