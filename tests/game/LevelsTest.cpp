// The level catalogue as laid out on the board, and the end of the levels.
#include "game/Game.h"
#include "game/Levels.h"
#include "support/BoardText.h"
#include "support/FixedRandom.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace talvo {
namespace {

// Checks the level layouts against a second, hand-listed table, and checks what starting a level
// changes and leaves alone. The table is first tested for consistency in itself, then turned into
// an expected board and compared with what SetUpLevel writes for the same number. The other tests
// cover the state around that call: cells outside the layout, the selection, LevelType, numbers
// outside the catalogue and the draws taken from the random source. The last one plays level 1 to
// its end through TryMove.
struct Cell {
    int row, col;
};
struct ColourCells {
    char colour;
    std::vector<Cell> cells;
};
// The corners are inclusive and combine the smallest row with the smallest column, and the largest
// with the largest. A corner need not hold a cube: level 1 has firstCorner (10, 9), yet its cubes
// start at (10, 10) and (11, 9).
struct LevelCase {
    int level;
    Cell firstCorner, lastCorner; // rows and columns of the bounding box
    std::vector<ColourCells> colours;
};

// Every layout, colour by colour, as the level designs list their cells.
const LevelCase Levels[] = {
    {1, {10, 9}, {11, 11},
     {{'R', {{10, 11}, {11, 9}}},
      {'G', {{10, 10}, {11, 10}}}}},
    {2, {8, 9}, {9, 12},
     {{'R', {{8, 9}, {8, 10}}},
      {'G', {{8, 11}, {8, 12}}},
      {'B', {{9, 10}, {9, 11}}}}},
    {3, {8, 9}, {12, 11},
     {{'R', {{8, 9}, {9, 9}}},
      {'G', {{9, 10}, {9, 11}}},
      {'B', {{8, 11}, {10, 10}}},
      {'Y', {{11, 10}, {12, 10}}}}},
    {4, {8, 9}, {11, 13},
     {{'R', {{10, 9}, {10, 10}}},
      {'G', {{10, 11}, {10, 12}}},
      {'B', {{8, 10}, {10, 13}}},
      {'Y', {{8, 12}, {9, 10}}},
      {'P', {{9, 12}, {11, 11}}}}},
    {5, {9, 9}, {11, 11},
     {{'R', {{9, 9}, {9, 11}, {11, 10}}},
      {'G', {{10, 9}, {10, 10}, {10, 11}}}}},
    {6, {8, 9}, {12, 11},
     {{'R', {{9, 9}, {9, 10}, {9, 11}}},
      {'G', {{8, 10}, {10, 9}, {11, 9}}},
      {'B', {{11, 10}, {11, 11}, {12, 10}}}}},
    {7, {8, 8}, {11, 13},
     {{'R', {{11, 9}, {11, 10}, {11, 11}}},
      {'G', {{8, 9}, {9, 9}, {11, 12}}},
      {'B', {{8, 12}, {9, 12}, {10, 9}}},
      {'Y', {{10, 8}, {10, 12}, {10, 13}}}}},
    {8, {10, 6}, {12, 14},
     {{'R', {{10, 9}, {10, 10}, {10, 11}}},
      {'G', {{11, 9}, {11, 11}, {12, 9}}},
      {'B', {{12, 7}, {12, 8}, {12, 11}}},
      {'Y', {{11, 6}, {12, 12}, {12, 13}}},
      {'P', {{11, 7}, {11, 13}, {11, 14}}}}},
    {9, {10, 8}, {11, 13},
     {{'R', {{10, 8}, {10, 9}, {10, 10}, {10, 11}}},
      {'G', {{10, 12}, {10, 13}, {11, 10}, {11, 11}}}}},
    {10, {8, 9}, {11, 13},
     {{'R', {{10, 9}, {10, 10}, {10, 11}, {10, 12}}},
      {'G', {{8, 9}, {8, 13}, {9, 9}, {10, 13}}},
      {'B', {{9, 11}, {9, 13}, {11, 10}, {11, 12}}}}},
    {11, {8, 7}, {12, 15},
     {{'R', {{11, 10}, {11, 11}, {11, 12}, {12, 11}}},
      {'G', {{9, 9}, {10, 9}, {10, 10}, {10, 12}}},
      {'B', {{8, 14}, {9, 13}, {9, 14}, {10, 13}}},
      {'Y', {{8, 7}, {8, 8}, {8, 15}, {9, 8}}}}},
    {12, {8, 8}, {13, 15},
     {{'R', {{9, 10}, {9, 11}, {9, 12}, {9, 13}}},
      {'G', {{8, 11}, {8, 12}, {10, 9}, {10, 10}}},
      {'B', {{10, 13}, {10, 14}, {11, 10}, {12, 10}}},
      {'Y', {{11, 13}, {12, 13}, {13, 10}, {13, 13}}},
      {'P', {{12, 8}, {12, 9}, {12, 14}, {12, 15}}}}},
    {13, {9, 8}, {10, 14},
     {{'R', {{10, 8}, {10, 9}, {10, 10}, {10, 11}, {10, 12}}},
      {'G', {{9, 10}, {9, 11}, {9, 12}, {10, 13}, {10, 14}}}}},
    {14, {9, 8}, {13, 13},
     {{'R', {{9, 9}, {9, 10}, {9, 11}, {9, 12}, {9, 13}}},
      {'G', {{10, 9}, {11, 9}, {12, 9}, {13, 9}, {13, 10}}},
      {'B', {{10, 8}, {12, 8}, {13, 11}, {13, 12}, {13, 13}}}}},
    {15, {8, 7}, {11, 15},
     {{'R', {{8, 9}, {8, 10}, {8, 11}, {8, 12}, {8, 13}}},
      {'G', {{9, 7}, {9, 8}, {9, 9}, {9, 13}, {9, 14}}},
      {'B', {{9, 15}, {10, 9}, {10, 10}, {10, 12}, {10, 13}}},
      {'Y', {{10, 7}, {10, 15}, {11, 10}, {11, 11}, {11, 12}}}}},
    {16, {8, 5}, {12, 17},
     {{'R', {{10, 9}, {10, 10}, {10, 11}, {10, 12}, {10, 13}}},
      {'G', {{11, 5}, {11, 6}, {11, 7}, {11, 8}, {11, 9}}},
      {'B', {{12, 9}, {12, 10}, {12, 11}, {12, 12}, {12, 13}}},
      {'Y', {{11, 13}, {11, 14}, {11, 15}, {11, 16}, {11, 17}}},
      {'P', {{8, 9}, {8, 13}, {9, 9}, {9, 11}, {9, 13}}}}},
};

TEST(Levels, EveryLayoutIsPlacedAsDesigned)
{
    // The loop below checks just the levels listed in the table, so a catalogue of another length
    // has to stop the test here.
    ASSERT_EQ(std::size(Levels), static_cast<std::size_t>(LevelCount));
    for (const LevelCase &level : Levels) {
        SCOPED_TRACE(testing::Message() << "level " << level.level);
        const int n = level.level;

        // The listed data itself: the colours are the leading ones of
        // R G B Y P, each with the same number of cubes, no cell twice, and
        // the box drawn around them is the tight one.
        const std::size_t colourCount = 2 + (n - 1) % 4;
        // The number of colours runs through 2, 3, 4, 5 and starts again, while the cubes per
        // colour grow by one after every four levels. Level 7 gives 2 + 6 % 4 = 4 colours and 2 +
        // 6 / 4 = 3 cubes each, so 12 cubes.
        const std::size_t perColour = 2 + (n - 1) / 4;
        // This has to be fatal: the loop below indexes level.colours up to colourCount and would
        // read past the end of a shorter list.
        ASSERT_EQ(level.colours.size(), colourCount);
        Board expected = ClearedBoard();
        // The start values lie beyond the board on both sides, so the first cell replaces them and
        // the box then grows with each further cell.
        Cell first{99, 99}, last{0, 0};
        std::size_t placed = 0;
        for (std::size_t i = 0; i < colourCount; ++i) {
            const ColourCells &entry = level.colours[i];
            EXPECT_EQ(entry.colour, CubeColours[i]);
            EXPECT_EQ(entry.cells.size(), perColour) << entry.colour;
            for (const Cell &cell : entry.cells) {
                // The cell is read before it is written, so one listed twice, under the same
                // colour or another, shows up as already taken.
                EXPECT_EQ(expected[cell.row][cell.col], EmptyCell) << cell.row << ", " << cell.col;
                expected[cell.row][cell.col] = entry.colour;
                first = {std::min(first.row, cell.row), std::min(first.col, cell.col)};
                last = {std::max(last.row, cell.row), std::max(last.col, cell.col)};
                ++placed;
            }
        }
        EXPECT_EQ(placed, colourCount * perColour);
        EXPECT_EQ(first.row, level.firstCorner.row);
        EXPECT_EQ(first.col, level.firstCorner.col);
        EXPECT_EQ(last.row, level.lastCorner.row);
        EXPECT_EQ(last.col, level.lastCorner.col);

        // The board after ClearBoard and SetUpLevel holds exactly that.
        Game game;
        // SetUpLevel does not empty the other cells, so the board must be cleared first to match
        // an expected board that starts from ClearedBoard.
        game.ClearBoard();
        game.LevelNo = static_cast<std::int16_t>(n);
        EXPECT_EQ(game.SetUpLevel(), LevelSetUp::Placed);
        EXPECT_EQ(game.LevelType, n);
        EXPECT_EQ(test::Text(game.cubea), test::Text(expected));
        // TryMove takes back a move that leaves the cubes in separate groups, so a layout has to
        // start out connected.
        EXPECT_FALSE(game.CheckSplit()) << "the layout is one group";
    }
}

TEST(Levels, SetUpLevelWritesOnlyTheLayoutCells)
{
    Game game;
    game.ClearBoard();
    game.cubea[1][1] = Yellow;
    game.cubea[20][20] = Purple;
    game.cubea[10][9] = Blue; // empty in layout 1: left alone as well
    game.LevelNo = 1;

    game.SetUpLevel();

    EXPECT_EQ(game.cubea[1][1], Yellow);
    EXPECT_EQ(game.cubea[20][20], Purple);
    EXPECT_EQ(game.cubea[10][9], Blue);
    // Green belongs to layout 1 here. It proves that the call did place the level, so the three
    // cells above were not spared merely because nothing was written.
    EXPECT_EQ(game.cubea[10][10], Green);
}

TEST(Levels, StartLevelKeepsTheSelection)
{
    // Nothing resets the selection: it may name a cube of the next layout.
    Game game;
    game.LevelNo = 1;
    game.StartLevel();
    // (11, 9) is a red cube in layout 1 but empty in layout 2, so the kept selection points at an
    // empty cell after the second start.
    game.SelRow = 11;
    game.SelCol = 9;
    game.LevelNo = 2;
    game.StartLevel();
    EXPECT_EQ(game.SelRow, 11);
    EXPECT_EQ(game.SelCol, 9);
}

TEST(Levels, LevelsOutsideTheCatalogueWriteNothing)
{
    struct Case {
        int levelNo;
        LevelSetUp result;
    };
    // Only 17, the number right after the last level, reports Done; 0, 18 and -1 are ignored.
    for (const Case &k : {Case{17, LevelSetUp::Done}, Case{0, LevelSetUp::Ignored},
                          Case{18, LevelSetUp::Ignored}, Case{-1, LevelSetUp::Ignored}}) {
        Game game;
        game.ClearBoard();
        // 7 differs from the fresh value 0 and from each number tried, so any write to LevelType
        // would show.
        game.LevelType = 7;
        game.LevelNo = static_cast<std::int16_t>(k.levelNo);
        const Board before = game.cubea;

        EXPECT_EQ(game.SetUpLevel(), k.result) << k.levelNo;
        EXPECT_EQ(game.LevelType, 7);
        EXPECT_EQ(test::Text(game.cubea), test::Text(before));
    }
}

TEST(Levels, StartingLevelSeventeenClearsTheBoardAndReportsDone)
{
    auto random = std::make_unique<test::FixedRandom>(0.5);
    // The pointer is moved into the game on the next line, so this reference is kept to read the
    // draw count; it must not be used after the game is gone.
    test::FixedRandom &source = *random;
    Game game(std::move(random));
    game.LevelNo = 16;
    game.StartLevel();
    // Dealing level 16 draws too, so the count is taken here, and an equal count later means that
    // starting level 17 drew nothing.
    const int drawsForSixteen = source.Draws();

    game.LevelNo = 17;
    EXPECT_EQ(game.StartLevel(), LevelSetUp::Done);

    EXPECT_EQ(test::Text(game.cubea), test::Text(ClearedBoard()));
    EXPECT_EQ(game.LevelType, 16);
    EXPECT_EQ(source.Draws(), drawsForSixteen);
}

TEST(Levels, LevelOneIsSolvedByOneJump)
{
    Game game;
    game.LevelNo = 1;
    ASSERT_EQ(game.StartLevel(), LevelSetUp::Placed);
    // Level 1 is not shuffled, so fixed coordinates work. Row 10 is "*GR" and row 11 "RG*"; the
    // red at (11, 9) jumps over the green to (11, 11), which puts it under the other red while the
    // greens already touch.
    game.SelRow = 11;
    game.SelCol = 9;
    game.TargetRow = 11;
    game.TargetCol = 11;

    EXPECT_EQ(game.TryMove(), MoveOutcome::Solved);

    Board expected = ClearedBoard();
    test::Place(expected, 10, 9, {"*GR", "*GR"});
    EXPECT_EQ(test::Text(game.cubea), test::Text(expected));
}

} // namespace
} // namespace talvo
