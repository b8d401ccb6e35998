// What the fast and the optimal searches share: a best-first search over
// packed states, advanced one expansion at a time so that several can run
// side by side under one set of limits, and shared by several threads each
// owning a shard of its states. Each search runs an expansion of its own
// (WeightedSearch here, OptimalSearch in the prover) over these parts: the
// store and open list, the node being expanded with its colours' plans and
// runs, the estimate of a child within a range, and the children kept.
#pragma once

#include "Heuristic.h"
#include "OpenList.h"
#include "Position.h"
#include "StateStore.h"
#include "solver/Move.h"
#include "solver/PackedState.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace talvo::solver {

// Runs that satisfy each stored node's estimate, by colour; NoWitness
// where its estimate was settled without them.
inline constexpr Witness NoWitness{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};

// Path costs are stored in a byte.
inline constexpr int MaxCost = 250;

// Which share of a search this one holds when several threads run it
// together. A state belongs to the shard its hash picks, and a node's id is
// its index in its shard's store times Count plus Index, so that a child
// can name a parent held by another shard. One shard of one is a search of
// its own.
struct Shard {
    int Index = 0;
    int Count = 1;
    int Of(std::uint64_t hash) const
    {
        return static_cast<int>(((hash >> 32) * static_cast<std::uint64_t>(Count)) >> 32);
    }
};

// A child on its way to the shard that owns it.
struct Arrival {
    PackedState State;
    std::uint64_t Hash = 0;
    std::uint32_t Parent = NoNode;
    Move MoveTo{};
    std::uint8_t Cost = 0;
    std::uint8_t Estimate = 0;
    std::uint16_t Rank = 0;
    // Where its path came into its rank (the optimal search's entry list).
    std::uint8_t Entry = 0;
    Witness Runs = NoWitness;
};

class Search {
public:
    // Exhausted: no solution exists. CutOff: none within the longest path a
    // state can store, which proves nothing.
    enum class Step { Going, Solved, Exhausted, CutOff };

    // The priority of the node an expansion would take next, or NoRank when
    // the shard holds none.
    static constexpr int NoRank = -1;
    int LowestRank();
    bool CutOff() const { return m_cutOff; }

    // Children that belong to another shard wait here, by shard, until the
    // caller hands them over to their owner.
    std::vector<Arrival> &Outbox(int shard) { return m_outboxes[static_cast<std::size_t>(shard)]; }

    std::uint64_t Expanded() const { return m_expanded; }
    std::size_t Stored() const { return m_store.Size(); }
    std::size_t BytesUsed() const
    {
        return m_store.BytesUsed() + m_open.BytesUsed() + m_witnessOf.capacity() * sizeof(Witness);
    }
    // The moves to the solved state, once an expansion has said Solved, read
    // from the shards that hold the path's nodes (this one alone when it is
    // a search of its own).
    std::vector<Move> Moves(const std::vector<const Search *> &shards) const;
    std::vector<Move> Moves() const { return Moves({this}); }

protected:
    Search(Heuristic &heuristic, int colourCount, Shard shard);
    ~Search() = default;
    // It points into itself (where the moved colour's plan is listed).
    Search(const Search &) = delete;
    Search &operator=(const Search &) = delete;

    // Each colour's cubes: region rows and columns.
    struct Groups {
        std::array<std::array<int, 5>, 5> Rows{};
        std::array<std::array<int, 5>, 5> Cols{};
        std::array<int, 5> Count{};
    };
    // The start, estimated, when this shard owns it: its arrival with the
    // plain estimate as its rank, for the search to rank it its own way.
    struct Start {
        Arrival Root;
        Groups Cubes;
        int Sum = 0;
    };
    std::optional<Start> StartOf(const PackedState &start);
    // Each colour's plan for the node (or the start) at hand.
    const ColourPlan *const *Plans() const { return m_planOf.data(); }

    // The node being expanded, as taken from the open list: its cost, its
    // cubes, its colours' costs summed, its estimate and its legal moves.
    struct Node {
        Node(const OpenList::Entry &taken, int cost, const PackedState &state)
            : Taken(taken)
            , Cost(cost)
            , State(state)
            , Pos(state)
        {
        }
        OpenList::Entry Taken;
        int Cost = 0;
        PackedState State;
        Position Pos;
        Groups Cubes;
        int Sum = 0;
        int Estimate = 0;
        std::array<Move, MaxMoves> Moves{};
        int MoveCount = 0;
    };
    // Whether a node is left to expand; if so, it counts as expanded.
    bool NextDue();
    Step Ended() const { return m_cutOff ? Step::CutOff : Step::Exhausted; }
    // Reads the node and readies its colours' summaries and runs.
    Node Unpack(const OpenList::Entry &taken);

    // A child by the move that makes it: the cube and its colour, the
    // colour's summaries after the move, and the colours' costs summed.
    struct Child {
        int Cube = 0;
        int Colour = 0;
        const Heuristic::AxisSummary *Rows = nullptr;
        const Heuristic::AxisSummary *Cols = nullptr;
        int Sum = 0;
    };
    Child ChildOf(const Node &node, Move move);
    // The extra of the node's runs with the moved colour's run as it is now,
    // or Heuristic::Unlisted without runs.
    int Kept(const Child &child) const;
    // The child's estimate if it lies in lowest..highest - 1, else highest or
    // more; ChildRuns holds runs for it when it lies in that range.
    int EstimateWithin(const Child &child, int kept, int lowest, int highest);
    const Witness *ChildRuns() const { return m_childWitness == NoWitness ? nullptr : &m_childWitness; }
    // The child's runs as EstimateWithin left them, to be set back for a
    // child settled later.
    const Witness &ChildWitness() const { return m_childWitness; }
    void SetChildWitness(const Witness &runs) { m_childWitness = runs; }
    // Where the moved colour's plan is listed for the children from now on
    // (this search's own place unless told).
    void ListMovedPlanIn(ColourPlan &plan) { m_moved = &plan; }
    // What `ask` answers of the colours' plans with the moved colour's
    // listed up to levels - 1 above its cheapest: it gets the plans and the
    // child's runs (or none).
    template <class Ask>
    int WithMovedPlan(const Child &child, int levels, Ask ask);

    // Keeps a child, stored when the expansion's loop ends: its hash slot is
    // asked for now, so that the reads of several children's slots overlap.
    void Record(const PackedState &child, std::uint32_t parent, Move move, int g, int h, int rank, int entry);
    // Stores the children kept in their owner's shard: this one's through
    // `keep`, the others' in the outboxes.
    template <class Keep>
    void StoreRecorded(Keep keep);
    // Adds the arrival's state unless a path as cheap is known: its node,
    // and whether it is new, or NoNode when nothing changed.
    struct Admitted {
        std::uint32_t Node = NoNode;
        bool Added = false;
    };
    Admitted Admit(const Arrival &arrival);
    // Puts the node in the open list at this rank, or closes it.
    void Enqueue(std::uint32_t node, int rank, int g);
    void Close(std::uint32_t node) { m_store.SetRank(node, StateStore::Closed); }
    // The child that reaches the goal ends the search.
    Step Solved(const Node &node, Move move);
    std::uint32_t IdOf(std::uint32_t local) const
    {
        return local * static_cast<std::uint32_t>(m_shard.Count) + static_cast<std::uint32_t>(m_shard.Index);
    }

    Heuristic &m_heuristic;
    int m_colourCount;
    Shard m_shard;
    StateStore m_store;
    OpenList m_open;
    std::uint64_t m_expanded = 0;

private:
    static Groups GroupsOf(const Position &pos);
    int SummariseColours(const Groups &groups);
    void PlanColours(int levels);
    void ExtendPlans(int levels);
    int Searched(const Child &child, int kept, int first, int last, int highest);
    void FindWitness(std::uint32_t node, int hNode, int sum);
    int LeastApart(int colour, int upTo);

    std::vector<std::vector<Arrival>> m_outboxes;
    // The children an expansion keeps, stored together once their hash
    // slots have been asked for.
    std::vector<Arrival> m_recorded;
    bool m_cutOff = false;
    // The solved state's parent (a node id) and the move into it.
    std::uint32_t m_goalParent = NoNode;
    Move m_goalMove{};

    // The runs that satisfied each stored node's estimate, by node.
    std::vector<Witness> m_witnessOf;
    Witness m_childWitness = NoWitness;

    // Scratch for the node being expanded: each colour's rows and columns in
    // order and their summaries, its cost, and its plan as far as a child
    // needed it.
    std::array<int, 5> m_costOf{};
    std::array<ColourPlan, 5> m_plans{};
    std::array<const ColourPlan *, 5> m_planOf{};
    std::array<Heuristic::Coordinates, 5> m_rowsSorted{};
    std::array<Heuristic::Coordinates, 5> m_colsSorted{};
    std::array<const Heuristic::AxisSummary *, 5> m_rowsOf{};
    std::array<const Heuristic::AxisSummary *, 5> m_colsOf{};
    // The moved colour's plan for the child at hand.
    ColourPlan m_ownMoved;
    ColourPlan *m_moved = &m_ownMoved;
    // Runs that satisfy the node's estimate, each colour's extra in them, and
    // their sum; a child whose move keeps that sum low enough needs no search.
    bool m_hasWitness = false;
    Witness m_witness{};
    std::array<int, 5> m_witnessExtra{};
    int m_witnessTotal = 0;
    // For each colour, what is known of the other colours alone: their runs
    // cannot lie apart with extras below m_apartFrom, and can at m_apartAt.
    // A child that moves the colour keeps the others' plans, so its joint
    // extra is at least the former.
    std::array<int, 5> m_apartFrom{};
    std::array<int, 5> m_apartAt{};
};

// The steps below run for most children of every expansion, or for every
// child kept, in both searches: in the header, so that each search's loop
// inlines them.

// A jump along a row keeps the colour's rows, one along a column its
// columns: only the other axis is looked up again.
inline Search::Child Search::ChildOf(const Node &node, Move move)
{
    const int cube = node.Pos.CubeAt(move.From);
    const int colour = node.Pos.ColourOf(cube);
    const bool alongRow = move.From / RegionCols == move.To / RegionCols;
    const Heuristic::AxisSummary &rows =
        alongRow ? *m_rowsOf[colour]
                 : m_heuristic.RowsSummary(
                       Heuristic::Moved(m_rowsSorted[colour], move.From / RegionCols, move.To / RegionCols));
    const Heuristic::AxisSummary &cols =
        alongRow ? m_heuristic.ColsSummary(
                       Heuristic::Moved(m_colsSorted[colour], move.From % RegionCols, move.To % RegionCols))
                 : *m_colsOf[colour];
    m_moved->Levels = 0;
    return {cube, colour, &rows, &cols, node.Sum - m_costOf[colour] + Heuristic::CostOf(rows, cols)};
}

inline int Search::Kept(const Child &child) const
{
    return m_hasWitness ? m_witnessTotal - m_witnessExtra[child.Colour] +
                              m_heuristic.RunExtra(*child.Rows, *child.Cols, m_witness[child.Colour])
                        : Heuristic::Unlisted;
}

// Most children are settled by the range alone or by the node's runs; the
// rest go to the joint search.
inline int Search::EstimateWithin(const Child &child, int kept, int lowest, int highest)
{
    m_childWitness = NoWitness;
    const int last = std::clamp(highest - child.Sum, 0, JointCap);
    const int first = std::max(lowest - child.Sum, 0);
    if (first >= last)
        return child.Sum + last;
    if (kept <= first) {
        m_childWitness = m_witness;
        return child.Sum + first;
    }
    return Searched(child, kept, first, last, highest);
}

inline void Search::PlanColours(int levels)
{
    if (levels > m_plans[0].Levels)
        ExtendPlans(levels);
}

template <class Ask>
int Search::WithMovedPlan(const Child &child, int levels, Ask ask)
{
    PlanColours(levels);
    if (m_moved->Levels < levels)
        m_heuristic.ExtendPlan(*child.Rows, *child.Cols, *m_moved, levels - 1);
    m_planOf[child.Colour] = m_moved;
    const int answer = ask(m_planOf.data(), ChildRuns());
    m_planOf[child.Colour] = &m_plans[child.Colour];
    return answer;
}

// Consistency: a jump changes the estimate by at most one, so the child's
// lies in the node's estimate minus and plus one, and a search asks only
// for the part of that range it needs. The colour's runs are listed only
// when the joint search needs them, and only as far above its cheapest cost
// as that search may go.
inline int Search::Searched(const Child &child, int kept, int first, int last, int highest)
{
    PlanColours(last);
    first = std::max(first, LeastApart(child.Colour, last - 1));
    if (first >= last)
        return child.Sum + last;
    if (kept <= first) {
        m_childWitness = m_witness;
        return child.Sum + first;
    }
    return WithMovedPlan(child, last, [&](const ColourPlan *const *plans, const Witness *) {
        return m_heuristic.Combine(plans, m_colourCount, child.Sum + first, highest, &m_childWitness);
    });
}

inline Search::Admitted Search::Admit(const Arrival &arrival)
{
    const int g = arrival.Cost;
    std::uint32_t found = m_store.Find(arrival.State, arrival.Hash);
    if (found == NoNode) {
        found = m_store.Add(arrival.State, arrival.Hash, arrival.Parent, arrival.MoveTo, g, arrival.Estimate);
        m_witnessOf.push_back(arrival.Runs);
        return {found, true};
    }
    if (m_store.Cost(found) > g) {
        m_store.Relink(found, arrival.Parent, arrival.MoveTo, g);
        return {found, false};
    }
    return {};
}

inline void Search::Enqueue(std::uint32_t node, int rank, int g)
{
    m_store.SetRank(node, static_cast<std::uint16_t>(rank));
    m_open.Push(node, rank, g);
}

inline void Search::Record(const PackedState &child, std::uint32_t parent, Move move, int g, int h, int rank,
                           int entry)
{
    const std::uint64_t hash = HashOf(child);
    m_store.Prefetch(hash);
    m_recorded.push_back({child, hash, parent, move, static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(h),
                          static_cast<std::uint16_t>(rank), static_cast<std::uint8_t>(entry), m_childWitness});
}

template <class Keep>
void Search::StoreRecorded(Keep keep)
{
    for (const Arrival &child : m_recorded) {
        const int owner = m_shard.Of(child.Hash);
        if (owner == m_shard.Index)
            keep(child);
        else
            Outbox(owner).push_back(child);
    }
    m_recorded.clear();
}

} // namespace talvo::solver
