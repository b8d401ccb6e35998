// The optimal mode is partial-expansion A*: the heuristic changes by at most
// one per jump, so a child's f is the parent's, or one or two more; a node
// stores only the children whose f equals its current value and goes back
// into the open list at the next value it has children for. Only nodes on
// the cheapest frontier are ever stored, which keeps memory close to the
// number of expansions rather than of generated children. The weighted mode
// defers the children that raise the estimate in the same way.
#include "solver/Search.h"

#include "solver/Position.h"

#include <algorithm>
#include <limits>

namespace talvo::solver {

namespace {

// Path costs are stored in a byte.
constexpr int MaxCost = 250;

} // namespace

Search::Search(Heuristic &heuristic, int colourCount, const PackedState &start, bool optimal, int weight)
    : m_heuristic(heuristic)
    , m_colourCount(colourCount)
    , m_optimal(optimal)
    , m_weight(optimal ? 1 : weight)
{
    PlanColours(GroupsOf(Position(start)));
    const int h = m_heuristic.Combine(m_planOf.data(), m_colourCount);
    const int rank = m_weight * h;
    const std::uint32_t root = m_store.Add(start, HashOf(start), NoNode, {}, 0, h);
    m_store.SetRank(root, static_cast<std::uint16_t>(rank));
    m_open.Push(root, rank, 0);
}

Search::Groups Search::GroupsOf(const Position &pos)
{
    Groups groups;
    for (int k = 0; k < pos.CubeCount(); ++k) {
        const int colour = pos.ColourOf(k);
        const int i = groups.Count[colour]++;
        groups.Rows[colour][i] = pos.RowOf(k);
        groups.Cols[colour][i] = pos.ColOf(k);
        groups.Cube[colour][i] = k;
    }
    return groups;
}

void Search::PlanColours(const Groups &groups)
{
    for (int c = 0; c < m_colourCount; ++c) {
        m_rowsOf[c] = &m_heuristic.RowsSummary(groups.Rows[c].data());
        m_colsOf[c] = &m_heuristic.ColsSummary(groups.Cols[c].data());
        m_heuristic.Plan(*m_rowsOf[c], *m_colsOf[c], m_plans[c]);
        m_planOf[c] = &m_plans[c];
    }
}

void Search::Finish(std::uint32_t goal)
{
    m_moves.clear();
    for (std::uint32_t node = goal; m_store.Parent(node) != NoNode; node = m_store.Parent(node))
        m_moves.push_back(m_store.MoveTo(node));
    std::reverse(m_moves.begin(), m_moves.end());
}

// Consistency: a jump changes the estimate by at most one, so the child's
// lies in hNode - 1 .. hNode + 1. The optimal search needs it exactly only
// when it equals `wanted` (the child is stored now); above that, only until
// one child has shown that the parent is due again at the next value
// (`nextKnown`). The colour's runs are listed only when a search needs them,
// and only as far above its cheapest cost as that search may go.
int Search::EstimateChild(int colour, const Heuristic::AxisSummary &rows, const Heuristic::AxisSummary &cols,
                          int childSum, int hNode, int wanted, bool nextKnown)
{
    int planned = -1; // the largest extra the moved colour's plan lists
    // The estimate if it lies in lowest..highest - 1, else highest or more.
    const auto estimate = [&](int lowest, int highest) {
        const int last = std::clamp(highest - childSum, 0, JointCap);
        if (std::max(lowest - childSum, 0) >= last)
            return childSum + last;
        if (planned < last - 1) {
            planned = last - 1;
            m_heuristic.Plan(rows, cols, m_moved, planned);
        }
        m_planOf[colour] = &m_moved;
        const int h = m_heuristic.Combine(m_planOf.data(), m_colourCount, lowest, highest);
        m_planOf[colour] = &m_plans[colour];
        return h;
    };
    if (!m_optimal)
        return estimate(hNode - 1, hNode + 1);
    const int capped = estimate(std::max(hNode - 1, wanted), wanted + 1);
    if (capped <= wanted || nextKnown)
        return capped;
    return estimate(wanted + 1, std::min(hNode + 1, wanted + 2));
}

// Stores a child unless a path as cheap is known; true if it is solved.
bool Search::Record(const PackedState &child, std::uint32_t parent, Move move, int g, int h, int rank)
{
    const std::uint64_t hash = HashOf(child);
    std::uint32_t found = m_store.Find(child, hash);
    if (found == NoNode)
        found = m_store.Add(child, hash, parent, move, g, h);
    else if (m_store.Cost(found) > g)
        m_store.Relink(found, parent, move, g);
    else
        return false;
    if (h == 0) {
        Finish(found);
        return true;
    }
    m_store.SetRank(found, static_cast<std::uint16_t>(rank));
    m_open.Push(found, rank, g);
    return false;
}

Search::Step Search::Expand()
{
    OpenList::Entry entry{};
    do {
        if (m_open.Empty())
            return m_cutOff ? Step::CutOff : Step::Exhausted;
        entry = m_open.Pop();
    } while (m_store.Rank(entry.Node) != entry.Priority); // superseded by a cheaper path, or finished
    const std::uint32_t node = entry.Node;
    ++m_expanded;

    const int g = m_store.Cost(node);
    const Position pos(m_store.State(node));
    const Groups groups = GroupsOf(pos);
    PlanColours(groups);
    const int hNode = m_store.Estimate(node);
    int sum = 0;
    for (int c = 0; c < m_colourCount; ++c)
        sum += m_plans[c].Cost;
    int nextRank = std::numeric_limits<int>::max();

    std::array<Move, MaxMoves> moves{};
    const int count = g < MaxCost ? pos.LegalMoves(moves) : 0;
    m_cutOff = m_cutOff || g >= MaxCost;
    for (int m = 0; m < count; ++m) {
        const int cube = pos.CubeAt(moves[m].From);
        const int colour = pos.ColourOf(cube);
        // A jump along a row keeps the colour's rows, one along a column
        // its columns: only the other axis is looked up again.
        const bool alongRow = moves[m].From / RegionCols == moves[m].To / RegionCols;
        std::array<int, 5> changed = alongRow ? groups.Cols[colour] : groups.Rows[colour];
        for (int i = 0; i < groups.Count[colour]; ++i)
            if (groups.Cube[colour][i] == cube)
                changed[i] = alongRow ? moves[m].To % RegionCols : moves[m].To / RegionCols;
        const Heuristic::AxisSummary &rows = alongRow ? *m_rowsOf[colour] : m_heuristic.RowsSummary(changed.data());
        const Heuristic::AxisSummary &cols = alongRow ? m_heuristic.ColsSummary(changed.data()) : *m_colsOf[colour];
        const int childSum = sum - m_plans[colour].Cost + Heuristic::CostOf(rows, cols);
        const int wanted = entry.Priority - g - 1;
        if (m_optimal && nextRank <= entry.Priority + 1 && childSum > wanted)
            continue; // waits for a later value, which the parent already knows it has
        const int childH = EstimateChild(colour, rows, cols, childSum, hNode, wanted,
                                         nextRank <= entry.Priority + 1);
        const int rank = g + 1 + m_weight * childH;
        if (m_optimal && rank != entry.Priority) {
            if (rank > entry.Priority)
                nextRank = std::min(nextRank, rank);
            continue; // generated at an earlier value, or waits for a later one
        }
        if (!m_optimal && rank > entry.Priority + 1) {
            // A child that raises the estimate waits; the parent comes back
            // one below it, when children up to that rank are due.
            nextRank = std::min(nextRank, rank - 1);
            continue;
        }

        if (Record(pos.Apply(cube, moves[m].To), node, moves[m], g + 1, childH, rank))
            return Step::Solved;
    }

    if (nextRank != std::numeric_limits<int>::max()) {
        m_store.SetRank(node, static_cast<std::uint16_t>(nextRank));
        m_open.Push(node, nextRank, g);
    } else {
        m_store.SetRank(node, StateStore::Closed);
    }
    return Step::Going;
}

} // namespace talvo::solver
