// Partial-expansion A*: the estimate changes by at most one per jump, so a
// child's f is the parent's, or one or two more; a node stores only the
// children whose f equals its current value and goes back into the open
// list at the next value it has children for. Only nodes on the cheapest
// frontier are ever stored, which keeps memory close to the number of
// expansions rather than of generated children. Within a value, the search
// alternates between two orders (see EntryList.h).
#include "OptimalSearch.h"

#include <algorithm>
#include <limits>

namespace talvo::solver {

namespace {

// Expansions in a row taken from one open list before the other's turn.
constexpr int TurnLength = 64;

} // namespace

OptimalSearch::OptimalSearch(ChargedEstimate &estimate, int colourCount, const PackedState &start, Shard shard)
    : Search(estimate.Plain(), colourCount, shard)
    , m_estimate(estimate)
    , m_deferred(MaxMoves)
{
    std::optional<Start> owned = StartOf(start);
    if (!owned)
        return;
    Arrival &arrival = owned->Root;
    const int h = arrival.Estimate;
    const int charge =
        m_estimate.ChargeOf(Plans(), m_colourCount, h - owned->Sum, LayoutOf(owned->Cubes, start), &arrival.Runs);
    arrival.Rank = static_cast<std::uint16_t>(h + charge);
    Receive(arrival);
}

// It needs the estimate exactly only when it equals `wanted` (the child is
// stored now); above that, only until one child has shown that the parent
// is due again at the next value (`nextKnown`). Inline, as the shared steps
// it calls: every child asks it.
inline int OptimalSearch::EstimateChild(const Child &child, int hNode, int wanted, bool nextKnown, bool exactBelow)
{
    const int kept = Kept(child);
    // Exact one below wanted too when asked: the support charge can lift
    // such a child to the value being expanded.
    const int capped = EstimateWithin(child, kept, std::max(hNode - 1, exactBelow ? wanted - 1 : wanted), wanted + 1);
    if (capped <= wanted || nextKnown)
        return capped;
    return EstimateWithin(child, kept, wanted + 1, std::min(hNode + 1, wanted + 2));
}

bool OptimalSearch::KnownAsCheaply(const PackedState &child, std::uint64_t hash, int g) const
{
    if (m_shard.Of(hash) != m_shard.Index)
        return false; // another shard's to tell
    const std::uint32_t found = m_store.Find(child, hash);
    return found != NoNode && m_store.Cost(found) <= g;
}

CubeLayout OptimalSearch::LayoutOf(const Groups &groups, const PackedState &state)
{
    CubeLayout cubes;
    cubes.Rows = groups.Rows;
    cubes.Cols = groups.Cols;
    cubes.Occupied = state.Occupied;
    return cubes;
}

CubeLayout OptimalSearch::ChildLayout(const Groups &groups, const PackedState &state, int colour, Move move)
{
    CubeLayout cubes = LayoutOf(groups, state);
    const int fromRow = move.From / RegionCols;
    const int fromCol = move.From % RegionCols;
    auto &rows = cubes.Rows[static_cast<std::size_t>(colour)];
    auto &cols = cubes.Cols[static_cast<std::size_t>(colour)];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == fromRow && cols[i] == fromCol) {
            rows[i] = move.To / RegionCols;
            cols[i] = move.To % RegionCols;
            break;
        }
    }
    cubes.Occupied[move.From >> 6] &= ~(std::uint64_t{1} << (move.From & 63));
    cubes.Occupied[move.To >> 6] |= std::uint64_t{1} << (move.To & 63);
    return cubes;
}

// The child's support charge, with the moved colour's plan as far as its
// joint extra.
int OptimalSearch::SupportChargeOf(const CubeLayout &cubes, const Child &child, int childH)
{
    const int extra = childH - child.Sum;
    if (extra >= JointCap)
        return 0;
    return WithMovedPlan(child, extra + 1, [&](const ColourPlan *const *plans, const Witness *runs) {
        return m_estimate.ChargeOf(plans, m_colourCount, extra, cubes, runs);
    });
}

// A child that may need its charge, kept with what the charge needs of it;
// the moved colour's plan, as far as its estimate listed it, is in its
// place already (see Expand).
void OptimalSearch::Defer(const PackedState &state, Move move, const Child &child, int childH, bool needsProof)
{
    Deferred &deferred = m_deferred[static_cast<std::size_t>(m_deferredCount++)];
    deferred.State = state;
    deferred.Hash = HashOf(state);
    m_store.Prefetch(deferred.Hash);
    deferred.MoveTo = move;
    deferred.Made = child;
    deferred.Estimate = childH;
    deferred.NeedsProof = needsProof;
    deferred.Runs = ChildWitness();
}

// A deferred child: dropped when the store holds it as cheaply already,
// whatever its charge; otherwise charged, and stored at its value. A
// charged child at the value being expanded goes in at once at its later
// value, coming into that value itself, so that coming back for the next
// value need not work out its charge again; one at the value continues its
// path's entry.
void OptimalSearch::ChargeDeferred(const Node &node, Deferred &child, int priority, int nodeEntry)
{
    const int g = node.Cost + 1;
    if (KnownAsCheaply(child.State, child.Hash, g))
        return;
    SetChildWitness(child.Runs);
    int charged = child.Estimate + 1; // the charge of a charged parent carries over
    if (child.NeedsProof) {
        ListMovedPlanIn(child.Moved);
        charged = child.Estimate + SupportChargeOf(ChildLayout(node.Cubes, node.State, child.Made.Colour, child.MoveTo),
                                                   child.Made, child.Estimate);
    }
    const int rank = g + charged;
    if (rank < priority)
        return; // generated at an earlier value
    Record(child.State, IdOf(node.Taken.Node), child.MoveTo, g, child.Estimate, rank,
           rank == priority ? nodeEntry : g);
}

// A node's rank is its path plus its charged estimate, so the rank tells
// whether the charge lifted it.
void OptimalSearch::Receive(const Arrival &arrival)
{
    const Admitted admitted = Admit(arrival);
    if (admitted.Node == NoNode)
        return;
    const std::uint8_t charged = arrival.Rank > arrival.Cost + arrival.Estimate ? 1 : 0;
    if (admitted.Added) {
        m_chargedOf.push_back(charged);
        m_entryOf.push_back(0);
    } else {
        m_chargedOf[admitted.Node] = charged;
    }
    Open(admitted.Node, arrival.Rank, arrival.Cost, arrival.Entry);
}

void OptimalSearch::Open(std::uint32_t node, int rank, int g, int entry)
{
    Enqueue(node, rank, g);
    m_entryOf[node] = static_cast<std::uint8_t>(entry);
    m_entries.Push(node, rank, g, entry);
}

// Nodes come from the deepest-first list and the entry list in turn (see
// EntryList.h), each for a run of expansions, so that each dive keeps its
// nodes and tables in the cache. LowestRank has left a live node on top of
// the open list; both lists hold the same live nodes, and the entry list
// passes over the ones expanded from the open list or superseded since.
OpenList::Entry OptimalSearch::TakeNext()
{
    if (m_expanded / TurnLength % 2 == 0)
        return m_open.Pop();
    for (;;) {
        const OpenList::Entry entry = m_entries.Pop();
        if (m_store.Rank(entry.Node) == entry.Priority)
            return entry;
    }
}

Search::Step OptimalSearch::Expand()
{
    if (!NextDue())
        return Ended();
    const Node node = Unpack(TakeNext());
    const int g = node.Cost;
    const int hNode = node.Estimate;
    const int priority = node.Taken.Priority;
    const std::uint32_t id = IdOf(node.Taken.Node);
    int nextRank = std::numeric_limits<int>::max();
    // Two or more above the node's own estimate, the node has come up at
    // the value before, and every child one below this value was settled
    // then, charge and all.
    const bool comeBack = priority >= g + hNode + 2;
    // No jump lowers the charged estimate by more than one, and the charge
    // is one move at most: below a charged node, a child whose plain
    // estimate falls by one carries the charge too.
    const bool nodeCharged = m_chargedOf[node.Taken.Node] != 0;
    // A child at the node's value continues its path's entry.
    const int nodeEntry = m_entryOf[node.Taken.Node];
    const int wanted = priority - g - 1;

    for (int m = 0; m < node.MoveCount; ++m) {
        const Move move = node.Moves[m];
        // The moved colour's plan is listed where a deferred child keeps
        // it, so that deferring copies none.
        ListMovedPlanIn(m_deferred[static_cast<std::size_t>(m_deferredCount)].Moved);
        const Child child = ChildOf(node, move);
        const bool nextKnown = nextRank <= priority + 1;
        if (nextKnown && child.Sum > wanted)
            continue; // waits for a later value, which the parent already knows it has
        const int childH = EstimateChild(child, hNode, wanted, nextKnown, !comeBack);
        // The support charge lifts a child by one at most, so it matters
        // for children at the value being expanded and, the first time the
        // node comes up, for those one below it. Such a child waits until
        // the loop ends, its slot in the store asked for now, so that the
        // store's reads overlap; it cannot change nextRank (it is stored or
        // dropped), so no later child is settled differently.
        if (childH > 0 && (childH == wanted || (childH == wanted - 1 && !comeBack))) {
            Defer(node.Pos.Apply(child.Cube, move.To), move, child, childH, !(nodeCharged && childH < hNode));
            continue;
        }
        const int rank = g + 1 + childH;
        if (rank != priority) {
            if (rank > priority)
                nextRank = std::min(nextRank, rank);
            continue; // generated at an earlier value, or waits for a later one
        }
        if (childH == 0) {
            m_deferredCount = 0;
            return Solved(node, move);
        }
        Record(node.Pos.Apply(child.Cube, move.To), id, move, g + 1, childH, rank, nodeEntry);
    }
    for (int d = 0; d < m_deferredCount; ++d)
        ChargeDeferred(node, m_deferred[static_cast<std::size_t>(d)], priority, nodeEntry);
    m_deferredCount = 0;
    StoreRecorded([this](const Arrival &arrival) { Receive(arrival); });
    if (nextRank != std::numeric_limits<int>::max())
        Open(node.Taken.Node, nextRank, g, g);
    else
        Close(node.Taken.Node);
    return Step::Going;
}

} // namespace talvo::solver
