// Numbered deals: each level start seeds the generator with its deal
// number, so "level N, deal S" can be dealt again.
#include "support/BoardText.h"
#include "game/Game.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

// The board a fresh game deals on this level right after seeding.
Board DealOf(int level, std::uint32_t seed)
{
    Game game;
    game.Random().Seed(seed);
    game.LevelNo = static_cast<std::int16_t>(level);
    game.StartLevel();
    return game.cubea;
}

TEST(Deals, EachStartDealsTheNextNumber)
{
    struct Case {
        std::uint32_t seed;
    };
    for (const Case c : {Case{43821}, Case{0}, Case{0xFFFFFFFFu}}) {
        SCOPED_TRACE(c.seed);
        Game game;
        game.SeedDeals(c.seed);
        game.LevelNo = 3;
        game.StartLevel();
        EXPECT_EQ(game.DealNo, c.seed);
        EXPECT_EQ(test::Text(game.cubea), test::Text(DealOf(3, c.seed)));
        // Draws in between (there are none in play) do not shift the next deal.
        game.Random().NextUniform();
        game.LevelNo = 4; // the next level...
        game.StartLevel();
        EXPECT_EQ(game.DealNo, c.seed + 1); // wraps round to 0 after 2^32 - 1
        EXPECT_EQ(test::Text(game.cubea), test::Text(DealOf(4, c.seed + 1)));
        game.StartLevel(); // ...or the same level dealt again
        EXPECT_EQ(game.DealNo, c.seed + 2);
        EXPECT_EQ(test::Text(game.cubea), test::Text(DealOf(4, c.seed + 2)));
    }
}

TEST(Deals, LevelOneHasANumberTooAndALoadedBoardHasNone)
{
    Game game;
    game.SeedDeals(7);
    game.LevelNo = 1;
    game.StartLevel();
    EXPECT_EQ(game.DealNo, 7u);

    BoardCells cells{};
    for (auto &row : cells)
        row.fill(EmptyCell);
    game.LoadBoard(cells);
    EXPECT_FALSE(game.DealNo.has_value());
    EXPECT_EQ(game.StartBoard, game.cubea);
    // The numbering goes on after the loaded board.
    game.StartLevel();
    EXPECT_EQ(game.DealNo, 8u);
}

// Until the deals are numbered, a start draws on from the generator as the
// caller seeded it.
TEST(Deals, UnnumberedStartsKeepTheGeneratorAsItIs)
{
    Game game;
    game.Random().Seed(99);
    game.LevelNo = 6;
    game.StartLevel();
    EXPECT_FALSE(game.DealNo.has_value());
    EXPECT_EQ(test::Text(game.cubea), test::Text(DealOf(6, 99)));
    game.StartLevel();
    EXPECT_NE(test::Text(game.cubea), test::Text(DealOf(6, 99)));
}

} // namespace
} // namespace talvo
