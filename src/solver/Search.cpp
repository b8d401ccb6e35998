// The optimal mode is partial-expansion A*: the heuristic changes by at most
// one per jump, so a child's f is the parent's, or one or two more; a node
// stores only the children whose f equals its current value and goes back
// into the open list at the next value it has children for. Only nodes on
// the cheapest frontier are ever stored, which keeps memory close to the
// number of expansions rather than of generated children. The weighted mode
// defers the children that raise the estimate in the same way. Within a
// value, the optimal mode alternates between two orders (see EntryList.h).
#include "Search.h"

#include "Position.h"

#include <algorithm>
#include <limits>

namespace talvo::solver {

namespace {

// Path costs are stored in a byte.
constexpr int MaxCost = 250;

// Expansions in a row taken from one open list before the other's turn.
constexpr int TurnLength = 64;

} // namespace

Search::Search(Heuristic &heuristic, int colourCount, const PackedState &start, bool optimal, int weight,
               Shard shard)
    : m_heuristic(heuristic)
    , m_colourCount(colourCount)
    , m_optimal(optimal)
    , m_weight(optimal ? 1 : weight)
    , m_shard(shard)
    , m_outboxes(static_cast<std::size_t>(shard.Count))
{
    for (int c = 0; c < m_colourCount; ++c)
        m_planOf[c] = &m_plans[c];
    if (m_optimal)
        m_deferred.resize(MaxMoves);
    const std::uint64_t hash = HashOf(start);
    if (m_shard.Of(hash) != m_shard.Index)
        return;
    const Groups groups = GroupsOf(Position(start));
    const int sum = SummariseColours(groups);
    PlanColours(MaxExtra + 1);
    Witness witness = NoWitness;
    const int h = m_heuristic.Combine(m_planOf.data(), m_colourCount, 0, 1000, &witness);
    const int charge =
        m_optimal ? m_heuristic.ChargeOf(m_planOf.data(), m_colourCount, h - sum, LayoutOf(groups, start), &witness) : 0;
    const auto rank = static_cast<std::uint16_t>(m_weight * (h + charge));
    Receive({start, hash, NoNode, {}, 0, static_cast<std::uint8_t>(h), rank, 0, witness});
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
void Search::PlanColours(int levels)
{
    if (levels <= m_plans[0].Levels)
        return;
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

// Consistency: a jump changes the estimate by at most one, so the child's
// lies in hNode - 1 .. hNode + 1. The optimal search needs it exactly only
// when it equals `wanted` (the child is stored now); above that, only until
// one child has shown that the parent is due again at the next value
// (`nextKnown`). The colour's runs are listed only when a search needs them,
// and only as far above its cheapest cost as that search may go.
template <bool Optimal>
int Search::EstimateChild(int colour, const Heuristic::AxisSummary &rows, const Heuristic::AxisSummary &cols,
                          int childSum, int hNode, int wanted, bool nextKnown, bool exactBelow)
{
    m_moved->Levels = 0;
    // The extra of the node's runs with the moved colour's run as it is now.
    const int kept = m_hasWitness
                         ? m_witnessTotal - m_witnessExtra[colour] + m_heuristic.RunExtra(rows, cols, m_witness[colour])
                         : Heuristic::Unlisted;
    // The estimate if it lies in lowest..highest - 1, else highest or more;
    // m_childWitness holds runs for it when it lies in that range.
    const auto estimate = [&](int lowest, int highest) {
        m_childWitness = NoWitness;
        const int last = std::clamp(highest - childSum, 0, JointCap);
        int first = std::max(lowest - childSum, 0);
        if (first >= last)
            return childSum + last;
        if (kept <= first) {
            m_childWitness = m_witness;
            return childSum + first;
        }
        PlanColours(last);
        first = std::max(first, LeastApart(colour, last - 1));
        if (first >= last)
            return childSum + last;
        if (kept <= first) {
            m_childWitness = m_witness;
            return childSum + first;
        }
        m_heuristic.ExtendPlan(rows, cols, *m_moved, last - 1);
        m_planOf[colour] = m_moved;
        const int h = m_heuristic.Combine(m_planOf.data(), m_colourCount, childSum + first, highest, &m_childWitness);
        m_planOf[colour] = &m_plans[colour];
        return h;
    };
    if constexpr (!Optimal)
        return estimate(hNode - 1, hNode + 1);
    // Exact one below wanted too when asked: the support charge can lift
    // such a child to the value being expanded.
    const int capped = estimate(std::max(hNode - 1, exactBelow ? wanted - 1 : wanted), wanted + 1);
    if (capped <= wanted || nextKnown)
        return capped;
    return estimate(wanted + 1, std::min(hNode + 1, wanted + 2));
}

bool Search::KnownAsCheaply(const PackedState &child, std::uint64_t hash, int g) const
{
    if (m_shard.Of(hash) != m_shard.Index)
        return false; // another shard's to tell
    const std::uint32_t found = m_store.Find(child, hash);
    return found != NoNode && m_store.Cost(found) <= g;
}

CubeLayout Search::LayoutOf(const Groups &groups, const PackedState &state)
{
    CubeLayout cubes;
    cubes.Rows = groups.Rows;
    cubes.Cols = groups.Cols;
    cubes.Occupied = state.Occupied;
    return cubes;
}

CubeLayout Search::ChildLayout(const Groups &groups, const PackedState &state, int colour, Move move)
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
int Search::SupportChargeOf(const CubeLayout &child, int colour, const Heuristic::AxisSummary &rows,
                            const Heuristic::AxisSummary &cols, int childSum, int childH)
{
    const int extra = childH - childSum;
    if (extra >= JointCap)
        return 0;
    PlanColours(extra + 1);
    if (m_moved->Levels <= extra)
        m_heuristic.ExtendPlan(rows, cols, *m_moved, extra);
    m_planOf[colour] = m_moved;
    const int charge = m_heuristic.ChargeOf(m_planOf.data(), m_colourCount, extra, child,
                                            m_childWitness == NoWitness ? nullptr : &m_childWitness);
    m_planOf[colour] = &m_plans[colour];
    return charge;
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

// A child that may need its charge, kept with what the charge needs of it;
// the moved colour's plan, as far as its estimate listed it, is in its
// place already (see ExpandAs).
void Search::Defer(const PackedState &child, Move move, int colour, const Heuristic::AxisSummary &rows,
                   const Heuristic::AxisSummary &cols, int childSum, int childH, bool needsProof)
{
    Deferred &deferred = m_deferred[m_deferredCount++];
    deferred.State = child;
    deferred.Hash = HashOf(child);
    m_store.Prefetch(deferred.Hash);
    deferred.MoveTo = move;
    deferred.Colour = colour;
    deferred.Rows = &rows;
    deferred.Cols = &cols;
    deferred.Sum = childSum;
    deferred.Estimate = childH;
    deferred.NeedsProof = needsProof;
    deferred.Runs = m_childWitness;
}

// A deferred child: dropped when the store holds it as cheaply already,
// whatever its charge; otherwise charged, and stored at its value (a
// charged child at the value being expanded goes in at once at its later
// value, so that coming back for the next value need not work out its
// charge again).
void Search::ChargeDeferred(Deferred &child, const Groups &groups, const PackedState &state,
                            std::uint32_t parent, int g, int priority, int nodeEntry)
{
    if (KnownAsCheaply(child.State, child.Hash, g + 1))
        return;
    int charged = child.Estimate + 1; // the charge of a charged parent carries over
    if (child.NeedsProof) {
        m_moved = &child.Moved;
        m_childWitness = child.Runs;
        charged = child.Estimate + SupportChargeOf(ChildLayout(groups, state, child.Colour, child.MoveTo),
                                                   child.Colour, *child.Rows, *child.Cols, child.Sum,
                                                   child.Estimate);
    }
    const int rank = g + 1 + charged;
    if (rank < priority)
        return; // generated at an earlier value
    m_childWitness = child.Runs;
    Record(child.State, parent, child.MoveTo, g + 1, child.Estimate, rank, rank == priority ? nodeEntry : g + 1);
}

// A child the expansion keeps is stored when the loop over its moves ends,
// by the shard it belongs to; its hash slot is asked for now, so that the
// reads of several children's slots overlap.
void Search::Record(const PackedState &child, std::uint32_t parent, Move move, int g, int h, int rank, int entry)
{
    const std::uint64_t hash = HashOf(child);
    m_store.Prefetch(hash);
    m_recorded.push_back({child, hash, parent, move, static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(h),
                          static_cast<std::uint16_t>(rank), static_cast<std::uint8_t>(entry), m_childWitness});
}

template <bool Optimal>
void Search::StoreRecorded()
{
    for (const Arrival &child : m_recorded) {
        const int owner = m_shard.Of(child.Hash);
        if (owner == m_shard.Index)
            Store<Optimal>(child);
        else
            Outbox(owner).push_back(child);
    }
    m_recorded.clear();
}

void Search::Receive(const Arrival &arrival)
{
    if (m_optimal)
        Store<true>(arrival);
    else
        Store<false>(arrival);
}

// Adds the state unless a path as cheap is known, and puts it in the open
// list at this rank.
template <bool Optimal>
void Search::Store(const Arrival &arrival)
{
    const int g = arrival.Cost;
    const int rank = arrival.Rank;
    std::uint32_t found = m_store.Find(arrival.State, arrival.Hash);
    // In optimal mode a node's rank is its path plus its charged estimate,
    // so the rank tells whether the charge lifted it.
    const bool charged = Optimal && rank > g + arrival.Estimate;
    if (found == NoNode) {
        found = m_store.Add(arrival.State, arrival.Hash, arrival.Parent, arrival.MoveTo, g, arrival.Estimate);
        m_witnessOf.push_back(arrival.Runs);
        m_chargedOf.push_back(charged ? 1 : 0);
        m_entryOf.push_back(0);
    } else if (m_store.Cost(found) > g) {
        m_store.Relink(found, arrival.Parent, arrival.MoveTo, g);
        m_chargedOf[found] = charged ? 1 : 0;
    } else {
        return;
    }
    Open<Optimal>(found, rank, g, arrival.Entry);
}

template <bool Optimal>
void Search::Open(std::uint32_t node, int rank, int g, int entry)
{
    m_store.SetRank(node, static_cast<std::uint16_t>(rank));
    m_entryOf[node] = static_cast<std::uint8_t>(entry);
    m_open.Push(node, rank, g);
    if constexpr (Optimal)
        m_entries.Push(node, rank, g, entry);
}

// Optimal mode takes nodes from the deepest-first list and the entry list in
// turn (see EntryList.h), each for a run of expansions, so that each dive
// keeps its nodes and tables in the cache. LowestRank has left a live node
// on top of m_open; both lists hold the same live nodes, and the entry list
// passes over the ones expanded from m_open or superseded since.
template <bool Optimal>
OpenList::Entry Search::TakeNext()
{
    const bool entryTurn = Optimal && m_expanded / TurnLength % 2 == 1;
    if (!entryTurn)
        return m_open.Pop();
    for (;;) {
        const OpenList::Entry entry = m_entries.Pop();
        if (m_store.Rank(entry.Node) == entry.Priority)
            return entry;
    }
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

Search::Step Search::Expand()
{
    return m_optimal ? ExpandAs<true>() : ExpandAs<false>();
}

template <bool Optimal>
Search::Step Search::ExpandAs()
{
    if (LowestRank() == NoRank)
        return m_cutOff ? Step::CutOff : Step::Exhausted;
    ++m_expanded;
    const OpenList::Entry entry = TakeNext<Optimal>();
    const std::uint32_t node = entry.Node;

    const int g = m_store.Cost(node);
    const PackedState state = m_store.State(node);
    const Position pos(state);
    const Groups groups = GroupsOf(pos);
    const int sum = SummariseColours(groups);
    const int hNode = m_store.Estimate(node);
    FindWitness(node, hNode, sum);
    int nextRank = std::numeric_limits<int>::max();
    // Two or more above the node's own estimate, the node has come up at
    // the value before, and every child one below this value was settled
    // then, charge and all.
    const bool comeBack = entry.Priority >= g + hNode + 2;
    // No jump lowers the charged estimate by more than one, and the charge
    // is one move at most: below a charged node, a child whose plain
    // estimate falls by one carries the charge too.
    const bool nodeCharged = Optimal && m_chargedOf[node] != 0;
    // A child at the node's value continues its path's entry; one that
    // waits for a later value comes into that value itself.
    const int nodeEntry = m_entryOf[node];
    const auto entryAt = [&](int rank) { return rank == entry.Priority ? nodeEntry : g + 1; };

    std::array<Move, MaxMoves> moves{};
    const int count = g < MaxCost ? pos.LegalMoves(moves) : 0;
    m_cutOff = m_cutOff || g >= MaxCost;
    for (int m = 0; m < count; ++m) {
        const int cube = pos.CubeAt(moves[m].From);
        const int colour = pos.ColourOf(cube);
        // A jump along a row keeps the colour's rows, one along a column
        // its columns: only the other axis is looked up again.
        const bool alongRow = moves[m].From / RegionCols == moves[m].To / RegionCols;
        const Heuristic::AxisSummary &rows =
            alongRow ? *m_rowsOf[colour]
                     : m_heuristic.RowsSummary(Heuristic::Moved(m_rowsSorted[colour], moves[m].From / RegionCols,
                                                                moves[m].To / RegionCols));
        const Heuristic::AxisSummary &cols =
            alongRow ? m_heuristic.ColsSummary(Heuristic::Moved(m_colsSorted[colour], moves[m].From % RegionCols,
                                                                moves[m].To % RegionCols))
                     : *m_colsOf[colour];
        const int childSum = sum - m_costOf[colour] + Heuristic::CostOf(rows, cols);
        const int wanted = entry.Priority - g - 1;
        if (Optimal && nextRank <= entry.Priority + 1 && childSum > wanted)
            continue; // waits for a later value, which the parent already knows it has
        // The moved colour's plan is listed where a deferred child keeps
        // it, so that deferring copies none.
        if constexpr (Optimal)
            m_moved = &m_deferred[m_deferredCount].Moved;
        const int childH = EstimateChild<Optimal>(colour, rows, cols, childSum, hNode, wanted,
                                         nextRank <= entry.Priority + 1, !comeBack);
        // The support charge lifts a child by one at most, so it matters
        // for children at the value being expanded and, the first time the
        // node comes up, for those one below it. Such a child waits until
        // the loop ends, its slot in the store asked for now, so that the
        // store's reads overlap; it cannot change nextRank (it is stored or
        // dropped), so no later child is settled differently.
        if (Optimal && childH > 0 && (childH == wanted || (childH == wanted - 1 && !comeBack))) {
            Defer(pos.Apply(cube, moves[m].To), moves[m], colour, rows, cols, childSum, childH,
                  !(nodeCharged && childH < hNode));
            continue;
        }
        const int rank = g + 1 + m_weight * childH;
        if (Optimal && rank != entry.Priority) {
            if (rank > entry.Priority)
                nextRank = std::min(nextRank, rank);
            continue; // generated at an earlier value, or waits for a later one
        }
        if (!Optimal && rank > entry.Priority + 1) {
            // A child that raises the estimate waits; the parent comes back
            // one below it, when children up to that rank are due.
            nextRank = std::min(nextRank, rank - 1);
            continue;
        }

        if (childH == 0) {
            // A child that reaches the goal ends the search.
            m_goalParent = IdOf(node);
            m_goalMove = moves[m];
            m_recorded.clear();
            m_deferredCount = 0;
            return Step::Solved;
        }
        Record(pos.Apply(cube, moves[m].To), IdOf(node), moves[m], g + 1, childH, rank, entryAt(rank));
    }
    if constexpr (Optimal) {
        for (int d = 0; d < m_deferredCount; ++d)
            ChargeDeferred(m_deferred[d], groups, state, IdOf(node), g, entry.Priority, nodeEntry);
        m_deferredCount = 0;
    }
    StoreRecorded<Optimal>();

    if (nextRank != std::numeric_limits<int>::max()) {
        Open<Optimal>(node, nextRank, g, g);
    } else {
        m_store.SetRank(node, StateStore::Closed);
    }
    return Step::Going;
}

} // namespace talvo::solver
