// A binary heap of packed keys: the search pushes every node it opens and
// takes from the heap in every other turn, a few operations an expansion,
// small beside the expansion itself.
#include "EntryList.h"

#include <algorithm>
#include <functional>

namespace talvo::solver {

namespace {

std::uint64_t Clamped(int value, int most)
{
    return static_cast<std::uint64_t>(std::clamp(value, 0, most));
}

} // namespace

void EntryList::Push(std::uint32_t node, int priority, int cost, int entry)
{
    const std::uint64_t key = Clamped(priority, 0xFFFF) << 48 | Clamped(entry, 255) << 40 |
                              (255 - Clamped(cost, 255)) << 32 | (0xFFFFFFFFU - m_pushes++);
    m_heap.push_back({key, node});
    std::push_heap(m_heap.begin(), m_heap.end(), std::greater<>());
}

EntryList::Entry EntryList::Pop()
{
    std::pop_heap(m_heap.begin(), m_heap.end(), std::greater<>());
    const Item top = m_heap.back();
    m_heap.pop_back();
    return {top.Node, static_cast<int>(top.Key >> 48)};
}

} // namespace talvo::solver
