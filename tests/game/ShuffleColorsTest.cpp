// The colour deal and the random source it draws from.
#include "game/Game.h"
#include "support/BoardText.h"
#include "support/CountingRandom.h"
#include "support/FixedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace talvo {
namespace {

// A game whose deal draws from the given source, with the source kept
// reachable for its draw count.
template <typename Source>
struct DealGame {
    template <typename... Args>
    explicit DealGame(Args... args)
    {
        auto owned = std::make_unique<Source>(args...);
        source = owned.get();
        game = Game(std::move(owned));
    }
    Source *source;
    Game game;
};

Board LaidOut(int level)
{
    Game game;
    game.ClearBoard();
    game.LevelNo = static_cast<std::int16_t>(level);
    game.SetUpLevel();
    return game.cubea;
}

std::map<char, int> CountCodes(const Board &board)
{
    std::map<char, int> counts;
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 20; ++c)
            ++counts[board[r][c]];
    return counts;
}

TEST(ShuffleColors, LevelOneIsNotDealt)
{
    DealGame<test::FixedRandom> deal(0.5);
    deal.game.LevelNo = 1;
    deal.game.StartLevel();

    EXPECT_EQ(deal.source->Draws(), 0);
    EXPECT_EQ(test::Text(deal.game.cubea), test::Text(LaidOut(1)));
}

TEST(ShuffleColors, DealKeepsCellsAndCountsAndDrawsTenPerCube)
{
    DealGame<test::CountingRandom> deal;
    deal.source->Seed(4321);
    int changed = 0;
    for (int level = 2; level <= 16; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        const Board listed = LaidOut(level);
        const int drawsBefore = deal.source->Draws();
        deal.game.LevelNo = static_cast<std::int16_t>(level);
        deal.game.StartLevel();

        const std::map<char, int> counts = CountCodes(listed);
        EXPECT_EQ(CountCodes(deal.game.cubea), counts);
        for (int r = 0; r < GridSize; ++r)
            for (int c = 0; c < GridSize; ++c)
                EXPECT_EQ(IsCube(deal.game.cubea[r][c]), IsCube(listed[r][c])) << r << ", " << c;
        EXPECT_EQ(deal.source->Draws() - drawsBefore, 10 * (400 - counts.at(EmptyCell)));
        changed += deal.game.cubea != listed;
    }
    // A deal may by chance repeat the listed colours, but not for every level.
    EXPECT_GT(changed, 0);
}

// Layout 3 collected in reading order: R(8,9) B(8,11) R(9,9) G(9,10)
// G(9,11) B(10,10) Y(11,10) Y(12,10); last = 7.
//
// Always 0: every partner is entry 0, so each pass rotates the list right
// by one; ten passes rotate it by 10 mod 8 = 2: Y Y R B R G G B.
//
// Just below 1: every partner is entry 6. One pass turns a0..a7 into
// a6 a0 a1 a2 a3 a4 a7 a5, a single cycle through all eight places, so ten
// passes act as two: a7 a6 a0 a1 a2 a3 a5 a4, that is Y Y R B R G B G.
TEST(ShuffleColors, FixedSourcesGiveTheDealsWorkedOutByHand)
{
    struct Case {
        double u;
        std::vector<std::string_view> deal; // rows 8..12 from column 9
    };
    const Case cases[] = {
        {0.0, {"Y*Y", "RBR", "*G*", "*G*", "*B*"}},
        {std::nextafter(1.0, 0.0), {"Y*Y", "RBR", "*G*", "*B*", "*G*"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.u);
        DealGame<test::FixedRandom> deal(k.u);
        deal.game.LevelNo = 3;
        deal.game.StartLevel();

        Board expected = ClearedBoard();
        test::Place(expected, 8, 9, k.deal);
        EXPECT_EQ(test::Text(deal.game.cubea), test::Text(expected));
        EXPECT_EQ(deal.source->Draws(), 80);
    }
}

TEST(ShuffleColors, SmallBoards)
{
    struct Case {
        const char *name;
        std::vector<std::string_view> picture; // row 10 from column 17
        int draws;
    };
    const Case cases[] = {
        {"no cubes", {}, 0},
        {"one cube", {"**R"}, 10},
        // Column 20 is not collected: three cubes in row 10, two dealt.
        {"a cube in column 20", {"*BRG"}, 20},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        DealGame<test::FixedRandom> deal(0.0);
        deal.game.ClearBoard();
        deal.game.LevelType = 2;
        test::Place(deal.game.cubea, 10, 17, k.picture);
        const Board before = deal.game.cubea;

        deal.game.ShuffleColors();

        EXPECT_EQ(deal.source->Draws(), k.draws);
        // With always 0 a pair of cubes swaps back and forth ten times.
        EXPECT_EQ(test::Text(deal.game.cubea), test::Text(before));
    }
}

TEST(StandardRandom, IsTheSourceWhenNoneIsGiven)
{
    Game withNone(nullptr);
    Game standard;
    for (Game *game : {&withNone, &standard}) {
        game->LevelNo = 16;
        game->StartLevel();
    }
    EXPECT_EQ(test::Text(withNone.cubea), test::Text(standard.cubea));
}

TEST(StandardRandom, DrawsStayBelowOne)
{
    EXPECT_EQ(UnitFromBits(0), 0.0);
    EXPECT_LT(UnitFromBits(0xFFFFFFFFu), 1.0);
    EXPECT_EQ(UnitFromBits(0xFFFFFFFFu), 1.0 - 0x1p-32);
    EXPECT_LE(SecondsSinceMidnight(), 86400u);
}

// One seed gives one deal on every platform: the engine's output is fixed
// by the standard and the conversion to u is our own. (A separate
// implementation of the engine written from its published definition gives
// this same deal.)
TEST(StandardRandom, FirstDealForAFixedSeedIsPinned)
{
    Game game;
    game.Random().Seed(43200);
    game.LevelNo = 16;
    game.StartLevel();

    Board expected = ClearedBoard();
    test::Place(expected, 8, 5,
                {
                    "****G***Y****",
                    "****Y*Y*P****",
                    "****PPGBB****",
                    "BYGPB***BRGRR",
                    "****YRRPG****",
                });
    EXPECT_EQ(test::Text(game.cubea), test::Text(expected));
}

} // namespace
} // namespace talvo
