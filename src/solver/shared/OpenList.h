// The open list as buckets of small integer keys: the lowest priority first,
// and among equal priorities the deepest node (largest cost so far), which
// sends the search straight down once the estimate is right.
#pragma once

#include <cstdint>
#include <vector>

namespace talvo::solver {

class OpenList {
public:
    struct Entry {
        std::uint32_t Node;
        int Priority;
    };

    void Push(std::uint32_t node, int priority, int cost);
    bool Empty() const { return m_size == 0; }
    // The first entry by (lowest priority, highest cost, last in); Peek
    // leaves it in the list.
    Entry Peek();
    Entry Pop();
    std::size_t BytesUsed() const;

private:
    static constexpr int CostSlots = 256;
    static int KeyOf(int priority, int cost) { return priority * CostSlots + (CostSlots - 1 - cost); }

    std::vector<std::vector<std::uint32_t>> m_buckets;
    std::size_t m_first = 0; // no bucket below this one holds an entry
    std::size_t m_size = 0;
    std::size_t m_bytes = 0;
};

} // namespace talvo::solver
