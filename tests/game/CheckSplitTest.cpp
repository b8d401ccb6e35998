// The connectivity rule: the fill, its start cell, and the undo of a split.
#include "game/Game.h"
#include "support/BoardText.h"
#include "support/GroupCount.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace talvo {
namespace {

struct SplitCase {
    const char *name;
    int top, left;
    std::vector<std::string_view> picture;
    bool split;
};

const SplitCase SplitCases[] = {
    {"no cubes", 10, 10, {}, false},
    {"one cube", 10, 10, {"R"}, false},
    {"a line of all colours", 10, 10, {"RGBYP"}, false},
    {"touching at a corner only", 10, 10, {"R*", "*G"}, true},
    {"two rows apart", 10, 10, {"RRRRR", "*****", "GGGGG"}, true},
    {"far apart groups", 10, 10, {"RR****", "******", "****GG"}, true},
    // Shapes where the walk gets stuck and has to resume, sometimes more
    // than once, before everything is marked.
    {"comb", 10, 10, {"RRRRR", "R*G*B", "R*G*B"}, false},
    {"cup", 10, 10, {"R*R", "R*R", "RRR"}, false},
    {"spiral", 10, 10, {"RRRRR", "****R", "RRR*R", "R***R", "RRRRR"}, false},
    {"spiral with a gap", 10, 10, {"RRRRR", "****R", "RRR*R", "R****", "RRRRR"}, true},
    {"plus", 10, 10, {"*G*", "GRG", "*G*"}, false},
    // Cells past the edge of the board are no cubes.
    {"top-left corner pair", 1, 1, {"RG"}, false},
    {"bottom-right corner pair", 19, 20, {"R", "G"}, false},
    {"a cube alone in the corner", 1, 1, {"R"}, false},
    // Codes that are not cubes never join two cubes.
    {"space between", 10, 10, {"R R"}, true},
    {"other code between", 10, 10, {"R#R"}, true},
    {"NUL between", 10, 10, {std::string_view("R\0R", 3)}, true},
    // The fill starts at the first cube: a code that is no cube, first in
    // reading order and touching no cube, must not leave the cubes unreached.
    {"space before the cubes", 10, 10, {" **", "*RG"}, false},
    {"other code before the cubes", 1, 1, {"#**", "***", "*RG"}, false},
    {"no cube before a split", 10, 10, {" **", "*R*", "**G"}, true},
    {"only codes that are no cubes", 10, 10, {" #", "!."}, false},
};

TEST(CheckSplit, FindsEveryGroupAndLeavesTheBoardAsFound)
{
    for (const SplitCase &k : SplitCases) {
        SCOPED_TRACE(k.name);
        Game game;
        game.ClearBoard();
        test::Place(game.cubea, k.top, k.left, k.picture);
        const Board before = game.cubea;

        EXPECT_EQ(game.CheckSplit(), k.split);

        EXPECT_EQ(test::Text(game.cubea), test::Text(before));
        EXPECT_EQ(test::Text(game.BoardCopy), test::Text(before));
    }
}

TEST(CheckSplit, CubesOnAllFourEdges)
{
    Game game;
    game.ClearBoard();
    for (int i = 1; i <= 20; ++i)
        game.cubea[1][i] = game.cubea[20][i] = game.cubea[i][1] = game.cubea[i][20] = Blue;
    EXPECT_FALSE(game.CheckSplit());

    // Opposite corners alone: each sits against the ring on two sides.
    game.ClearBoard();
    game.cubea[1][1] = Red;
    game.cubea[20][20] = Red;
    EXPECT_TRUE(game.CheckSplit());

    // A frame cut in its top and bottom rows falls into two halves.
    game.ClearBoard();
    for (int i = 1; i <= 20; ++i)
        game.cubea[1][i] = game.cubea[20][i] = game.cubea[i][1] = game.cubea[i][20] = Blue;
    game.cubea[1][5] = EmptyCell;
    game.cubea[20][5] = EmptyCell;
    EXPECT_TRUE(game.CheckSplit());
}

TEST(CheckSplit, AgreesWithAGroupCountOnRandomBoards)
{
    // Boards of cubes and "*" only, from sparse to dense, so both answers
    // turn up often.
    std::mt19937 engine(20240611);
    int splits = 0;
    int whole = 0;
    for (int board = 0; board < 600; ++board) {
        Game game;
        game.ClearBoard();
        const unsigned density = 20 + board % 7 * 10;
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 20; ++c)
                if (engine() % 100 < density)
                    game.cubea[r][c] = CubeColours[engine() % 5];
        const bool expected = test::GroupCount(game.cubea) > 1;
        ASSERT_EQ(game.CheckSplit(), expected) << test::Text(game.cubea);
        ++(expected ? splits : whole);
    }
    // The sample must exercise both answers to mean anything.
    EXPECT_GT(splits, 0);
    EXPECT_GT(whole, 0);
}

TEST(CheckSplit, MoveThatLeavesACubeAloneIsTakenBack)
{
    // Cubes at (10, 9), (10, 10), (10, 11) and (11, 9); (10, 9) jumps right
    // to (10, 12) and leaves (11, 9) without a neighbour.
    Game game;
    game.ClearBoard();
    test::Place(game.cubea, 10, 9, {"RGB*", "Y***"});
    const Board before = game.cubea;
    game.SelRow = 10;
    game.SelCol = 9;
    game.TargetRow = 10;
    game.TargetCol = 12;

    EXPECT_EQ(game.TryMove(), MoveOutcome::TakenBack);

    EXPECT_EQ(test::Text(game.cubea), test::Text(before));
    EXPECT_EQ(game.SelRow, 10);
    EXPECT_EQ(game.SelCol, 9);
    // BoardCopy keeps the board as it stood after the move, before the undo.
    Board moved = before;
    test::Place(moved, 10, 9, {"*GBR"});
    EXPECT_EQ(test::Text(game.BoardCopy), test::Text(moved));
}

TEST(CheckSplit, MoveThatLeavesOnlyCornerContactIsTakenBack)
{
    // G jumps down over Y; R and B then touch Y only at its corners.
    Game game;
    game.ClearBoard();
    test::Place(game.cubea, 10, 10, {"RGB", "*Y*", "***"});
    const Board before = game.cubea;
    game.SelRow = 10;
    game.SelCol = 11;
    game.TargetRow = 12;
    game.TargetCol = 11;

    EXPECT_EQ(game.TryMove(), MoveOutcome::TakenBack);
    EXPECT_EQ(test::Text(game.cubea), test::Text(before));
}

TEST(CheckSplit, AcceptedMoveLeavesNoMarkAndACopyOfTheNewBoard)
{
    // The red jumps away from the other red: only contact counts, not colour.
    Game game;
    game.ClearBoard();
    test::Place(game.cubea, 10, 10, {"RGB*", "*R**"});
    game.SelRow = 10;
    game.SelCol = 10;
    game.TargetRow = 10;
    game.TargetCol = 13;
    Board expected = game.cubea;
    test::Place(expected, 10, 10, {"*GBR"});

    EXPECT_EQ(game.TryMove(), MoveOutcome::Moved);
    EXPECT_EQ(test::Text(game.cubea), test::Text(expected));
    EXPECT_EQ(test::Text(game.BoardCopy), test::Text(expected));
}

} // namespace
} // namespace talvo
