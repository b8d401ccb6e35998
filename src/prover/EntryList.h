// A second view of the optimal search's open list, by where each node's path
// came into its value: lowest priority first, then the shallowest entry, then
// the deepest node, last in first.
//
// The search's last value is swept until a solution turns up, and where it
// turns up depends on where the path to it came into that value: the last
// place on it where the estimate fell short. The deepest-first list finds
// it at once when that place lies near the end, and only after nearly the
// whole value when it lies near the start, since every deeper entry is
// swept first. Taking nodes from both lists in turn bounds the sweep by
// about twice the better of the two; the order within a value changes
// nothing else, because every value below the last is swept to the end
// whatever the order.
#pragma once

#include "OpenList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace talvo::solver {

class EntryList {
public:
    using Entry = OpenList::Entry;

    // `entry` is the depth at which the node's path came into this
    // priority: its own cost when it comes in itself, its parent's entry
    // when it continues a path at the parent's value. Depths above 255
    // count as 255.
    void Push(std::uint32_t node, int priority, int cost, int entry);
    bool Empty() const { return m_heap.empty(); }
    Entry Pop();
    std::size_t BytesUsed() const { return m_heap.capacity() * sizeof(Item); }

private:
    struct Item {
        // Priority, entry, 255 - cost and the complement of the push's
        // number, from the top bits down: the least key comes first.
        std::uint64_t Key;
        std::uint32_t Node;
        bool operator>(const Item &other) const { return Key > other.Key; }
    };
    std::vector<Item> m_heap;
    std::uint32_t m_pushes = 0;
};

} // namespace talvo::solver
