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
        return Search::BytesUsed() + m_entries.BytesUsed() + m_chargedOf.capacity() + m_entryOf.capacity();
    }

private:
    // The child's estimate as exactly as this expansion needs it.
    int EstimateChild(const Child &child, int hNode, int wanted, bool nextKnown, bool exactBelow);
    // Whether the store already holds this state at no greater cost.
    bool KnownAsCheaply(const PackedState &child, int g) const;
    static CubeLayout LayoutOf(const Groups &groups, const PackedState &state);
    static CubeLayout ChildLayout(const Groups &groups, const PackedState &state, int colour, Move move);
    int SupportChargeOf(const CubeLayout &cubes, const Child &child, int childH);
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
};

} // namespace talvo::solver
