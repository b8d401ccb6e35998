// The state table keeps every state and its path data across its growths,
// and tells apart states that share the hash bits a slot keeps.
#include "StateStore.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace talvo::solver::test {
namespace {

PackedState StateNumber(std::uint64_t n)
{
    PackedState state;
    state.Occupied = {n * 0x9E3779B97F4A7C15ULL, n, ~n};
    state.Colours = n % 7;
    return state;
}

// The table starts with 65 536 slots, so this many states make it grow four
// times.
constexpr std::uint32_t ManyStates = 600'000;

TEST(StateStoreTest, EveryStateAndItsPathSurviveTheTableGrowing)
{
    StateStore store;
    for (std::uint32_t n = 0; n < ManyStates; ++n) {
        const PackedState state = StateNumber(n);
        ASSERT_EQ(store.Find(state, HashOf(state)), NoNode);
        ASSERT_EQ(store.Add(state, HashOf(state), n / 2, {static_cast<std::uint8_t>(n), 7}, n % 200, n % 50), n);
        store.SetRank(n, static_cast<std::uint16_t>(n % 1000));
    }
    ASSERT_EQ(store.Size(), ManyStates);
    for (std::uint32_t n = 0; n < ManyStates; ++n) {
        const PackedState state = StateNumber(n);
        ASSERT_EQ(store.Find(state, HashOf(state)), n);
        EXPECT_EQ(store.State(n), state);
        EXPECT_EQ(store.Parent(n), n / 2);
        EXPECT_EQ(store.MoveTo(n), (Move{static_cast<std::uint8_t>(n), 7}));
        EXPECT_EQ(store.Cost(n), static_cast<int>(n % 200));
        EXPECT_EQ(store.Estimate(n), static_cast<int>(n % 50));
        EXPECT_EQ(store.Rank(n), n % 1000);
    }
    const PackedState absent = StateNumber(ManyStates);
    EXPECT_EQ(store.Find(absent, HashOf(absent)), NoNode);
}

// Only the hash's upper half goes into a slot and picks its home, so states
// whose hashes share it meet in one probe sequence; the stored states
// themselves must tell them apart, before and after growth.
TEST(StateStoreTest, StatesWhoseHashesShareTheKeptBitsStayApart)
{
    constexpr std::uint64_t Shared = 0xABCD'1234'0000'0000ULL;
    StateStore store;
    for (std::uint32_t n = 0; n < ManyStates; ++n) {
        const std::uint64_t hash = n < 100 ? Shared | n : HashOf(StateNumber(n));
        ASSERT_EQ(store.Add(StateNumber(n), hash, NoNode, {}, 0, 0), n);
    }
    for (std::uint32_t n = 0; n < 100; ++n)
        EXPECT_EQ(store.Find(StateNumber(n), Shared | n), n);
    EXPECT_EQ(store.Find(StateNumber(ManyStates), Shared), NoNode);
}

} // namespace
} // namespace talvo::solver::test
