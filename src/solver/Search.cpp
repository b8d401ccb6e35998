// The parts both searches share. A node stores only the children its
// search wants at the value being expanded and goes back into the open list
// at the next value it has children for, so that memory stays close to the
// number of expansions rather than of generated children; each search says
// which children those are (see WeightedSearch.cpp and the prover's
// OptimalSearch.cpp).
#include "Search.h"

#include <algorithm>

namespace talvo::solver {

Search::Search(Heuristic &heuristic, int colourCount, Shard shard)
    : m_heuristic(heuristic)
    , m_colourCount(colourCount)
    , m_shard(shard)
    , m_outboxes(static_cast<std::size_t>(shard.Count))
{
    for (int c = 0; c < m_colourCount; ++c)
        m_planOf[c] = &m_plans[c];
}

std::optional<Search::Start> Search::StartOf(const PackedState &start)
{
    const std::uint64_t hash = HashOf(start);
    if (m_shard.Of(hash) != m_shard.Index)
        return std::nullopt;
    const Groups groups = GroupsOf(Position(start));
    const int sum = SummariseColours(groups);
    PlanColours(MaxExtra + 1);
    Witness witness = NoWitness;
    const int h = m_heuristic.Combine(m_planOf.data(), m_colourCount, 0, 1000, &witness);
    const Arrival arrival{start, hash, NoNode, {}, 0, static_cast<std::uint8_t>(h), static_cast<std::uint16_t>(h),
                          0, witness};
    return Start{arrival, groups, sum};
}

Search::Groups Search::GroupsOf(const Position &pos)
{
    Groups groups;
    for (int k = 0; k < pos.CubeCount(); ++k) {
        const int colour = pos.ColourOf(k);
        const int i = groups.Count[colour]++;
        groups.Rows[colour][i] = pos.RowOf(k);
        groups.Cols[colour][i] = pos.ColOf(k);
    }
    return groups;
}

// The node's colour costs; their runs wait until a child needs a search.
// GroupsOf takes the cubes in scan order, row by row, so each colour's rows
// are in rising order already.
int Search::SummariseColours(const Groups &groups)
{
    int sum = 0;
    for (int c = 0; c < m_colourCount; ++c) {
        m_rowsSorted[c] = m_heuristic.Ordered(groups.Rows[c].data());
        m_colsSorted[c] = m_heuristic.Sorted(groups.Cols[c].data());
        m_rowsOf[c] = &m_heuristic.RowsSummary(m_rowsSorted[c]);
        m_colsOf[c] = &m_heuristic.ColsSummary(m_colsSorted[c]);
        m_costOf[c] = Heuristic::CostOf(*m_rowsOf[c], *m_colsOf[c]);
        sum += m_costOf[c];
        m_plans[c].Levels = 0;
    }
    return sum;
}

// Lists the node's runs up to levels - 1 above each colour's cheapest.
void Search::ExtendPlans(int levels)
{
    for (int c = 0; c < m_colourCount; ++c)
        m_heuristic.ExtendPlan(*m_rowsOf[c], *m_colsOf[c], m_plans[c], levels - 1);
}

std::vector<Move> Search::Moves(const std::vector<const Search *> &shards) const
{
    std::vector<Move> moves{m_goalMove};
    const auto count = static_cast<std::uint32_t>(shards.size());
    for (std::uint32_t id = m_goalParent;;) {
        const StateStore &store = shards[id % count]->m_store;
        const std::uint32_t local = id / count;
        if (store.Parent(local) == NoNode)
            break;
        moves.push_back(store.MoveTo(local));
        id = store.Parent(local);
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
}

// The least extra with which the colours other than this one can lie apart,
// worked out only as far as `upTo`, once per expansion.
int Search::LeastApart(int colour, int upTo)
{
    int &from = m_apartFrom[colour];
    int &at = m_apartAt[colour];
    if (from >= at || from > upTo)
        return from;
    std::array<const ColourPlan *, 5> others{};
    int count = 0;
    for (int c = 0; c < m_colourCount; ++c)
        if (c != colour)
            others[count++] = &m_plans[c];
    while (from < at && from <= upTo) {
        if (m_heuristic.FitApart(others.data(), count, from))
            at = from;
        else
            ++from;
    }
    return from;
}

// The node's own runs: kept from when the node was stored, or else found
// now. Most children that move a cube towards its run are then settled by
// one table lookup.
void Search::FindWitness(std::uint32_t node, int hNode, int sum)
{
    m_witness = m_witnessOf[node];
    m_hasWitness = m_witness != NoWitness;
    if (!m_hasWitness && hNode - sum < JointCap) {
        PlanColours(hNode - sum + 1);
        m_hasWitness = m_heuristic.Combine(m_planOf.data(), m_colourCount, hNode, hNode + 1, &m_witness) <= hNode;
    }
    m_apartFrom.fill(0);
    m_apartAt.fill(JointCap);
    if (!m_hasWitness)
        return;
    m_witnessTotal = 0;
    for (int c = 0; c < m_colourCount; ++c) {
        m_witnessExtra[c] = m_heuristic.RunExtra(*m_rowsOf[c], *m_colsOf[c], m_witness[c]);
        m_witnessTotal += m_witnessExtra[c];
    }
    for (int c = 0; c < m_colourCount; ++c)
        m_apartAt[c] = m_witnessTotal - m_witnessExtra[c];
}

int Search::LowestRank()
{
    while (!m_open.Empty()) {
        const OpenList::Entry entry = m_open.Peek();
        if (m_store.Rank(entry.Node) == entry.Priority)
            return entry.Priority;
        m_open.Pop(); // superseded by a cheaper path, or finished
    }
    return NoRank;
}

bool Search::NextDue()
{
    if (LowestRank() == NoRank)
        return false;
    ++m_expanded;
    return true;
}

Search::Node Search::Unpack(const OpenList::Entry &taken)
{
    const PackedState state = m_store.State(taken.Node);
    Node node(taken, m_store.Cost(taken.Node), state);
    node.Cubes = GroupsOf(node.Pos);
    node.Sum = SummariseColours(node.Cubes);
    node.Estimate = m_store.Estimate(taken.Node);
    FindWitness(taken.Node, node.Estimate, node.Sum);
    node.MoveCount = node.Cost < MaxCost ? node.Pos.LegalMoves(node.Moves) : 0;
    m_cutOff = m_cutOff || node.Cost >= MaxCost;
    return node;
}

Search::Step Search::Solved(const Node &node, Move move)
{
    m_goalParent = IdOf(node.Taken.Node);
    m_goalMove = move;
    m_recorded.clear();
    return Step::Solved;
}

} // namespace talvo::solver
