// Bucket queue: pushes are O(1), pops scan forward from the lowest bucket
// known to be non-empty.
#include "OpenList.h"

namespace talvo::solver {

void OpenList::Push(std::uint32_t node, int priority, int cost)
{
    const auto key = static_cast<std::size_t>(KeyOf(priority, cost));
    // The extra CostSlots buckets let slightly higher keys arrive without another resize.
    if (key >= m_buckets.size())
        m_buckets.resize(key + CostSlots);
    std::vector<std::uint32_t> &bucket = m_buckets[key];
    const std::size_t before = bucket.capacity();
    bucket.push_back(node);
    // Only growth in capacity is charged. Pop subtracts nothing, because pop_back keeps the
    // bucket's storage.
    m_bytes += (bucket.capacity() - before) * sizeof(std::uint32_t);
    if (key < m_first)
        m_first = key;
    ++m_size;
}

// The queue must hold an entry, since the scan has no end check. m_first keeps its advance until
// Push lowers it; within a bucket the newest node comes first.
OpenList::Entry OpenList::Peek()
{
    while (m_buckets[m_first].empty())
        ++m_first;
    return {m_buckets[m_first].back(), static_cast<int>(m_first / CostSlots)};
}

OpenList::Entry OpenList::Pop()
{
    const Entry entry = Peek();
    m_buckets[m_first].pop_back();
    --m_size;
    return entry;
}

std::size_t OpenList::BytesUsed() const
{
    return m_bytes + m_buckets.capacity() * sizeof(std::vector<std::uint32_t>);
}

} // namespace talvo::solver
