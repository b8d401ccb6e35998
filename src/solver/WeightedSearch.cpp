// A child that raises the estimate waits: the parent stores only the
// children up to one above its own rank and goes back into the open list
// one below the rank of the first that waits, when it is due.
#include "WeightedSearch.h"

#include <algorithm>
#include <limits>

namespace talvo::solver {

WeightedSearch::WeightedSearch(Heuristic &heuristic, int colourCount, const PackedState &start, int weight)
    : Search(heuristic, colourCount, {})
    , m_weight(weight)
{
    if (std::optional<Start> owned = StartOf(start)) {
        owned->Root.Rank = static_cast<std::uint16_t>(m_weight * owned->Root.Estimate);
        Store(owned->Root);
    }
}

void WeightedSearch::Store(const Arrival &arrival)
{
    if (const Admitted admitted = Admit(arrival); admitted.Node != NoNode)
        Enqueue(admitted.Node, arrival.Rank, arrival.Cost);
}

Search::Step WeightedSearch::Expand()
{
    if (!NextDue())
        return Ended();
    const Node node = Unpack(m_open.Pop());
    const int g = node.Cost;
    int nextRank = std::numeric_limits<int>::max();
    for (int m = 0; m < node.MoveCount; ++m) {
        const Move move = node.Moves[m];
        const Child child = ChildOf(node, move);
        const int childH = EstimateWithin(child, Kept(child), node.Estimate - 1, node.Estimate + 1);
        const int rank = g + 1 + m_weight * childH;
        if (rank > node.Taken.Priority + 1) {
            nextRank = std::min(nextRank, rank - 1);
            continue;
        }
        if (childH == 0)
            return Solved(node, move);
        Record(node.Pos.Apply(child.Cube, move.To), IdOf(node.Taken.Node), move, g + 1, childH, rank, 0);
    }
    StoreRecorded([this](const Arrival &arrival) { Store(arrival); });
    if (nextRank != std::numeric_limits<int>::max())
        Enqueue(node.Taken.Node, nextRank, g);
    else
        Close(node.Taken.Node);
    return Step::Going;
}

} // namespace talvo::solver
