// The optimal mode's search: partial-expansion A* over the charged
// estimate, whose first solution is a shortest one. Several threads can
// share one search, each owning a shard of its states (see
// ParallelSearch.h).
#pragma once

#include "ChargedEstimate.h"
#include "EntryList.h"
#include "Search.h"
#include "SupportCharge.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace talvo::solver {

class OptimalSearch final : public Search {
public:
    OptimalSearch(ChargedEstimate &estimate, int colourCount, const PackedState &start, Shard shard = {});

    Step Expand();
    // Stores a child that another shard made for this one.
    void Receive(const Arrival &arrival);

    std::size_t BytesUsed() const
    {
        return Search::BytesUsed() + m_entries.BytesUsed() + m_chargedOf.capacity() + m_entryOf.capacity() +
               m_deferred.capacity() * sizeof(Deferred);
    }

private:
    // The child's estimate as exactly as this expansion needs it.
    int EstimateChild(const Child &child, int hNode, int wanted, bool nextKnown, bool exactBelow);
    // Whether the store already holds this state (with this hash) at no
    // greater cost.
    bool KnownAsCheaply(const PackedState &child, std::uint64_t hash, int g) const;
    static CubeLayout LayoutOf(const Groups &groups, const PackedState &state);
    static CubeLayout ChildLayout(const Groups &groups, const PackedState &state, int colour, Move move);
    int SupportChargeOf(const CubeLayout &cubes, const Child &child, int childH);
    // A child that may need its support charge, kept until the loop over
    // the node's moves ends.
    struct Deferred {
        PackedState State;
        std::uint64_t Hash = 0;
        Move MoveTo{};
        Child Made;
        int Estimate = 0;
        // False when the parent's charge carries over with no proof.
        bool NeedsProof = true;
        Witness Runs = NoWitness;
        ColourPlan Moved; // as far as the child's estimate listed it
    };
    void Defer(const PackedState &state, Move move, const Child &child, int childH, bool needsProof);
    void ChargeDeferred(const Node &node, Deferred &child, int priority, int nodeEntry);
    void Open(std::uint32_t node, int rank, int g, int entry);
    OpenList::Entry TakeNext();

    ChargedEstimate &m_estimate;
    // The same nodes as the open list by where their paths came into their
    // ranks, taken from in turn with it.
    EntryList m_entries;
    // By node: whether the support charge lifts its estimate.
    std::vector<std::uint8_t> m_chargedOf;
    // By node: the entry it was last opened with.
    std::vector<std::uint8_t> m_entryOf;
    // Room for every child of a node; the first m_deferredCount wait.
    std::vector<Deferred> m_deferred;
    int m_deferredCount = 0;
};

} // namespace talvo::solver
