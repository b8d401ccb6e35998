// The entry list hands out nodes by lowest priority, then shallowest entry,
// then deepest, then last in: the order that sweeps a value's shallowest
// entries one depth-first dive at a time.
#include "EntryList.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo::solver::test {
namespace {

TEST(EntryListTest, TakesLowestPriorityThenShallowestEntryThenDeepestThenLastIn)
{
    struct Pushed {
        std::uint32_t Node;
        int Priority;
        int Cost;
        int Entry;
    };
    // Pushed in this order; each node names its place in the expected order.
    const std::vector<Pushed> pushes = {
        {7, 31, 9, 5},  {2, 30, 4, 3}, {0, 30, 6, 1}, {5, 30, 7, 6},  {3, 30, 2, 3},
        {1, 30, 3, 1},  {4, 30, 2, 3}, {8, 31, 12, 5}, {6, 31, 20, 4}, {9, 32, 1, 0},
    };
    EntryList list;
    for (const Pushed &p : pushes)
        list.Push(p.Node, p.Priority, p.Cost, p.Entry);
    // Nodes 3 and 4 tie on everything: the later one, 4, comes first.
    const std::vector<std::uint32_t> expected = {0, 1, 2, 4, 3, 5, 6, 8, 7, 9};
    std::vector<std::uint32_t> taken;
    std::vector<int> priorities;
    while (!list.Empty()) {
        const EntryList::Entry entry = list.Pop();
        taken.push_back(entry.Node);
        priorities.push_back(entry.Priority);
    }
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(priorities, (std::vector<int>{30, 30, 30, 30, 30, 30, 31, 31, 31, 32}));
}

} // namespace
} // namespace talvo::solver::test
