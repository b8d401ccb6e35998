// Every state the search has met, with its path data, in flat arrays, and a
// flat open-addressing hash set of their indices for duplicate detection.
#pragma once

#include "solver/Move.h"
#include "solver/PackedState.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace talvo::solver {

inline constexpr std::uint32_t NoNode = 0xFFFFFFFF;

class StateStore {
public:
    StateStore();

    // Starts loading the slot where a search for this hash begins, so that
    // several children can wait for memory at once.
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&m_slots[HomeOf(hash)]); }
    // The index of the state, or NoNode.
    std::uint32_t Find(const PackedState &state, std::uint64_t hash) const;
    // Adds a state known to be absent; returns its index.
    std::uint32_t Add(const PackedState &state, std::uint64_t hash, std::uint32_t parent, Move move,
                      int g, int estimate);

    std::size_t Size() const { return m_states.size(); }
    std::size_t BytesUsed() const;

    const PackedState &State(std::uint32_t node) const { return m_states[node]; }
    std::uint32_t Parent(std::uint32_t node) const { return m_parent[node]; }
    Move MoveTo(std::uint32_t node) const { return m_move[node]; }
    int Cost(std::uint32_t node) const { return m_cost[node]; }
    // The heuristic estimate, kept so that expanding never computes it again.
    int Estimate(std::uint32_t node) const { return m_estimate[node]; }
    // A shorter path to a known state.
    void Relink(std::uint32_t node, std::uint32_t parent, Move move, int g);

    // The priority at which a node waits in the open list; Closed once it has
    // nothing left to generate.
    static constexpr std::uint16_t Closed = 0xFFFF;
    std::uint16_t Rank(std::uint32_t node) const { return m_rank[node]; }
    void SetRank(std::uint32_t node, std::uint16_t rank) { m_rank[node] = rank; }

private:
    void Grow();
    // A slot's home comes from the hash bits the slot keeps, so the table
    // grows without reading a single state. The bits are mixed once more,
    // because the shards of a shared search take theirs from the top of the
    // same bits.
    std::uint64_t HomeOf(std::uint64_t hash) const
    {
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        return static_cast<std::uint32_t>(tag * 0x9E3779B1U) >> (32 - m_homeBits);
    }

    // A slot holds the upper hash bits and the node index + 1; 0 is empty.
    std::vector<std::uint64_t> m_slots;
    std::uint64_t m_mask = 0;
    int m_homeBits = 0;

    std::vector<PackedState> m_states;
    std::vector<std::uint32_t> m_parent;
    std::vector<Move> m_move;
    std::vector<std::uint8_t> m_cost;
    std::vector<std::uint8_t> m_estimate;
    std::vector<std::uint16_t> m_rank;
};

} // namespace talvo::solver
