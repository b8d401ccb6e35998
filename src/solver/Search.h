// One best-first search over packed states, advanced one expansion at a
// time so that the solver can run several side by side under one set of
// limits. Several threads can also share one search, each owning a shard of
// its states.
#pragma once

#include "EntryList.h"
#include "Heuristic.h"
#include "solver/Move.h"
#include "OpenList.h"
#include "solver/PackedState.h"
#include "Position.h"
#include "StateStore.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace talvo::solver {

// Runs that satisfy each stored node's estimate, by colour; NoWitness
// where its estimate was settled without them.
inline constexpr Witness NoWitness{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};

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
    // Where its path came into its rank (see EntryList).
    std::uint8_t Entry = 0;
    Witness Runs = NoWitness;
};

class Search {
public:
    // Exhausted: no solution exists. CutOff: none within the longest path a
    // state can store, which proves nothing.
    enum class Step { Going, Solved, Exhausted, CutOff };

    // Optimal: partial-expansion A*, the first solution is a shortest one.
    // Otherwise states rank by cost + weight x estimate.
    Search(Heuristic &heuristic, int colourCount, const PackedState &start, bool optimal, int weight,
           Shard shard = {});
    // It points into itself (the plan of the child being estimated).
    Search(const Search &) = delete;
    Search &operator=(const Search &) = delete;

    Step Expand();

    // The priority of the node Expand would take next, or NoRank when the
    // shard holds none.
    static constexpr int NoRank = -1;
    int LowestRank();
    bool CutOff() const { return m_cutOff; }

    // Children that belong to another shard wait here, by shard, until the
    // caller hands them over with Receive.
    std::vector<Arrival> &Outbox(int shard) { return m_outboxes[static_cast<std::size_t>(shard)]; }
    void Receive(const Arrival &arrival);

    std::uint64_t Expanded() const { return m_expanded; }
    std::size_t Stored() const { return m_store.Size(); }
    std::size_t BytesUsed() const
    {
        return m_store.BytesUsed() + m_open.BytesUsed() + m_entries.BytesUsed() +
               m_witnessOf.capacity() * sizeof(Witness) + m_chargedOf.capacity() + m_entryOf.capacity() +
               m_deferred.capacity() * sizeof(Deferred);
    }
    // The moves to the solved state, once Expand has said Solved, read
    // from the shards that hold the path's nodes (this one alone when it is
    // a search of its own).
    std::vector<Move> Moves(const std::vector<const Search *> &shards) const;
    std::vector<Move> Moves() const { return Moves({this}); }

private:
    // Each colour's cubes: region rows and columns.
    struct Groups {
        std::array<std::array<int, 5>, 5> Rows{};
        std::array<std::array<int, 5>, 5> Cols{};
        std::array<int, 5> Count{};
    };

    static Groups GroupsOf(const Position &pos);
    int SummariseColours(const Groups &groups);
    void PlanColours(int levels);
    // The steps that differ between the two searches take the mode as a
    // template argument: each search runs its own instance of the
    // expansion, and no child tests the mode.
    template <bool Optimal>
    Step ExpandAs();
    template <bool Optimal>
    int EstimateChild(int colour, const Heuristic::AxisSummary &rows, const Heuristic::AxisSummary &cols,
                      int childSum, int hNode, int wanted, bool nextKnown, bool exactBelow);
    void FindWitness(std::uint32_t node, int hNode, int sum);
    int LeastApart(int colour, int upTo);
    // Whether the store already holds this state (with this hash) at no
    // greater cost.
    bool KnownAsCheaply(const PackedState &child, std::uint64_t hash, int g) const;
    static CubeLayout LayoutOf(const Groups &groups, const PackedState &state);
    static CubeLayout ChildLayout(const Groups &groups, const PackedState &state, int colour, Move move);
    int SupportChargeOf(const CubeLayout &child, int colour, const Heuristic::AxisSummary &rows,
                        const Heuristic::AxisSummary &cols, int childSum, int childH);
    // A child that may need its support charge, kept until the loop over
    // the node's moves ends.
    struct Deferred {
        PackedState State;
        std::uint64_t Hash = 0;
        Move MoveTo{};
        int Colour = 0;
        const Heuristic::AxisSummary *Rows = nullptr;
        const Heuristic::AxisSummary *Cols = nullptr;
        int Sum = 0;
        int Estimate = 0;
        // False when the parent's charge carries over with no proof.
        bool NeedsProof = true;
        Witness Runs = NoWitness;
        ColourPlan Moved; // as far as the child's estimate listed it
    };
    void Defer(const PackedState &child, Move move, int colour, const Heuristic::AxisSummary &rows,
               const Heuristic::AxisSummary &cols, int childSum, int childH, bool needsProof);
    void ChargeDeferred(Deferred &child, const Groups &groups, const PackedState &state, std::uint32_t parent,
                        int g, int priority, int nodeEntry);
    void Record(const PackedState &child, std::uint32_t parent, Move move, int g, int h, int rank, int entry);
    template <bool Optimal>
    void StoreRecorded();
    template <bool Optimal>
    void Store(const Arrival &arrival);
    template <bool Optimal>
    void Open(std::uint32_t node, int rank, int g, int entry);
    template <bool Optimal>
    OpenList::Entry TakeNext();
    std::uint32_t IdOf(std::uint32_t local) const
    {
        return local * static_cast<std::uint32_t>(m_shard.Count) + static_cast<std::uint32_t>(m_shard.Index);
    }

    Heuristic &m_heuristic;
    int m_colourCount;
    bool m_optimal;
    int m_weight;
    Shard m_shard;
    std::vector<std::vector<Arrival>> m_outboxes;
    // The children an expansion keeps, stored together once their hash
    // slots have been asked for.
    std::vector<Arrival> m_recorded;
    // Optimal mode: room for every child of a node; the first
    // m_deferredCount wait.
    std::vector<Deferred> m_deferred;
    int m_deferredCount = 0;

    StateStore m_store;
    OpenList m_open;
    // Optimal mode: the same nodes by where their paths came into their
    // ranks, taken from in turn with m_open.
    EntryList m_entries;
    std::uint64_t m_expanded = 0;
    bool m_cutOff = false;
    // The solved state's parent (a node id) and the move into it.
    std::uint32_t m_goalParent = NoNode;
    Move m_goalMove{};

    // The runs that satisfied each stored node's estimate, by node.
    std::vector<Witness> m_witnessOf;
    // By node: whether the support charge lifts its estimate (optimal mode).
    std::vector<std::uint8_t> m_chargedOf;
    // By node: the entry it was last opened with.
    std::vector<std::uint8_t> m_entryOf;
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
    // The moved colour's plan for the child being estimated.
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

} // namespace talvo::solver
