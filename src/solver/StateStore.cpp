// Linear probing over 64-bit slots: the stored hash bits reject nearly every
// foreign slot without touching the state array.
#include "StateStore.h"

namespace talvo::solver {

namespace {

constexpr int InitialHomeBits = 16;
// Always a power of two, so that m_mask can wrap an index; m_homeBits must stay its base-2
// logarithm.
constexpr std::size_t InitialSlots = std::size_t{1} << InitialHomeBits;

constexpr std::uint64_t TagBits = 0xFFFFFFFF00000000ULL;

// The upper half keeps the hash's upper bits and the lower half the node plus one, so node 0 with
// an all-zero tag gives 1 and never looks like an empty slot.
std::uint64_t SlotOf(std::uint64_t hash, std::uint32_t node)
{
    return (hash & TagBits) | (static_cast<std::uint64_t>(node) + 1);
}

} // namespace

StateStore::StateStore()
    : m_slots(InitialSlots, 0)
    , m_mask(InitialSlots - 1)
    , m_homeBits(InitialHomeBits)
{
}

// An empty slot ends the probe, so the table must never fill up and slots are never cleared.
std::uint32_t StateStore::Find(const PackedState &state, std::uint64_t hash) const
{
    const std::uint64_t tag = hash & TagBits;
    for (std::uint64_t i = HomeOf(hash);; i = (i + 1) & m_mask) {
        const std::uint64_t slot = m_slots[i];
        if (slot == 0)
            return NoNode;
        if ((slot & TagBits) == tag) {
            const auto node = static_cast<std::uint32_t>((slot & 0xFFFFFFFF) - 1);
            if (m_states[node] == state)
                return node;
        }
    }
}

// Does not look for duplicates: the caller must have had NoNode from Find. The table doubles above
// 70 percent full, so the first 65536 slots hold 45875 states and the next one makes it grow.
std::uint32_t StateStore::Add(const PackedState &state, std::uint64_t hash, std::uint32_t parent,
                              Move move, int g, int estimate)
{
    // Homes come from 32 hash bits, so the table stops growing at 2^32
    // slots, far beyond any memory limit a search runs with.
    if (m_homeBits < 32 && (m_states.size() + 1) * 10 > m_slots.size() * 7)
        Grow();
    const auto node = static_cast<std::uint32_t>(m_states.size());
    m_states.push_back(state);
    m_parent.push_back(parent);
    m_move.push_back(move);
    m_cost.push_back(static_cast<std::uint8_t>(g));
    m_estimate.push_back(static_cast<std::uint8_t>(estimate));
    // A placeholder until the caller sets the rank; Search does so in Open, straight after adding.
    m_rank.push_back(0);
    std::uint64_t i = HomeOf(hash);
    while (m_slots[i] != 0)
        i = (i + 1) & m_mask;
    m_slots[i] = SlotOf(hash, node);
    return node;
}

// The estimate and slot depend on the state alone and stay. The rank is left to the caller, and
// children keep their old costs until the node is expanded again.
void StateStore::Relink(std::uint32_t node, std::uint32_t parent, Move move, int g)
{
    m_parent[node] = parent;
    m_move[node] = move;
    m_cost[node] = static_cast<std::uint8_t>(g);
}

void StateStore::Grow()
{
    std::vector<std::uint64_t> old(m_slots.size() * 2, 0);
    old.swap(m_slots);
    m_mask = m_slots.size() - 1;
    ++m_homeBits;
    for (const std::uint64_t slot : old) {
        if (slot == 0)
            continue;
        // A slot can stand in for its hash because the home comes from the upper 32 bits, which
        // both share. The mask and home bits must already be the new ones here.
        std::uint64_t i = HomeOf(slot);
        while (m_slots[i] != 0)
            i = (i + 1) & m_mask;
        m_slots[i] = slot;
    }
}

std::size_t StateStore::BytesUsed() const
{
    // Counts capacity rather than size, and takes the capacity of m_states for the other per-node
    // arrays, which grow in step with it.
    return m_slots.capacity() * sizeof(std::uint64_t) +
           m_states.capacity() * (sizeof(PackedState) + sizeof(std::uint32_t) + sizeof(Move) +
                                  2 * sizeof(std::uint8_t) + sizeof(std::uint16_t));
}

} // namespace talvo::solver
