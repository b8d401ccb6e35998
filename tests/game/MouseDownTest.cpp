// The press handler: which cell a pixel hits and what a press on it does.
#include "game/Game.h"
#include "support/BoardText.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

// The middle of a cell's sensitive square, in client-area pixels.
double CentreX(int col) { return 29.0 * col - 116 + 14; }
double CentreY(int row) { return 29.0 * row - 160 + 14; }

TEST(MouseDown, HitTestMapsPixelsToCellsAndEdgesToNothing)
{
    struct Case {
        double x, y;
        int row, col; // 0, 0: no cell is hit
    };
    const Case cases[] = {
        {1, -14, 5, 4},     // first sensitive pixel of the first cell
        {28, 13, 5, 4},     // its last one
        {29, 13, 0, 0},     // edge line between columns 4 and 5
        {0, 0, 0, 0},       // left edge of column 4
        {1, -15, 0, 0},     // top edge of row 5
        {1, -16, 0, 0},     // above the playing area
        {174, 140, 0, 0},   // edge line between columns 9 and 10
        {173, 140, 10, 9},
        {175, 140, 10, 10},
        {174.5, 140, 10, 10},
        {492, 448, 20, 20}, // last sensitive pixel of the last cell
        {493, 448, 0, 0},   // right edge of column 20
        {494, 300, 0, 0},   // right of the playing area
        {300, 449, 0, 0},   // bottom edge of row 20
        {300, 450, 0, 0},   // below the playing area
        {-5, 100, 0, 0},
    };
    for (const Case &k : cases) {
        Game game;
        game.ClearBoard();
        game.ClickRow = 7;
        game.ClickCol = 7;
        const PressResult result = game.MouseDown(k.x, k.y);
        SCOPED_TRACE(testing::Message() << "x " << k.x << ", y " << k.y);
        if (k.row == 0) {
            EXPECT_EQ(result.Press, PressOutcome::Missed);
            EXPECT_EQ(game.ClickRow, 7);
            EXPECT_EQ(game.ClickCol, 7);
        } else {
            EXPECT_NE(result.Press, PressOutcome::Missed);
            EXPECT_EQ(game.ClickRow, k.row);
            EXPECT_EQ(game.ClickCol, k.col);
        }
    }
}

TEST(MouseDown, RowsBelowFifteenAreOnlyRecorded)
{
    Game game;
    game.ClearBoard();
    test::Place(game.cubea, 15, 10, {"R", "G", "*"});
    game.cubea[20][20] = Blue;
    const Board before = game.cubea;

    for (const auto &[row, col] : {std::pair{16, 10}, std::pair{17, 10}, std::pair{20, 20}}) {
        const PressResult result = game.MouseDown(CentreX(col), CentreY(row));
        EXPECT_EQ(result.Press, PressOutcome::Recorded) << row;
        EXPECT_EQ(game.ClickRow, row);
        EXPECT_EQ(game.ClickCol, col);
    }
    EXPECT_EQ(game.SelRow, 0);
    EXPECT_EQ(game.SelCol, 0);
    EXPECT_EQ(game.TargetRow, 0);
    EXPECT_EQ(game.TargetCol, 0);
    EXPECT_EQ(test::Text(game.cubea), test::Text(before));

    // Row 15 is still live: the cube there can be selected.
    EXPECT_EQ(game.MouseDown(CentreX(10), CentreY(15)).Press, PressOutcome::Selected);
    EXPECT_EQ(game.SelRow, 15);
}

TEST(MouseDown, EmptyCellBeforeAnySelectionIsARefusedMove)
{
    Game game;
    game.LevelNo = 1;
    game.StartLevel();
    const Board before = game.cubea;

    const PressResult result = game.MouseDown(CentreX(12), CentreY(11));

    EXPECT_EQ(result.Press, PressOutcome::Move);
    EXPECT_EQ(result.Move, MoveOutcome::Refused);
    EXPECT_EQ(game.TargetRow, 11);
    EXPECT_EQ(game.TargetCol, 12);
    EXPECT_EQ(test::Text(game.cubea), test::Text(before));
}

TEST(MouseDown, TheLastPressedCubeIsTheOneThatJumps)
{
    // Level 1: "*GR" in row 10 and "RG*" in row 11 from column 9.
    Game game;
    game.LevelNo = 1;
    game.StartLevel();

    EXPECT_EQ(game.MouseDown(CentreX(11), CentreY(10)).Press, PressOutcome::Selected);
    EXPECT_EQ(game.MouseDown(CentreX(9), CentreY(11)).Press, PressOutcome::Selected);
    EXPECT_EQ(game.SelRow, 11);
    EXPECT_EQ(game.SelCol, 9);

    // From (10, 11) the target would be one row away and refused; from
    // (11, 9) it is the solving jump.
    const PressResult result = game.MouseDown(CentreX(11), CentreY(11));
    EXPECT_EQ(result.Press, PressOutcome::Move);
    EXPECT_EQ(result.Move, MoveOutcome::Solved);
    EXPECT_EQ(game.cubea[11][9], EmptyCell);
    EXPECT_EQ(game.cubea[11][11], Red);
    EXPECT_EQ(game.cubea[10][11], Red);
    // The selection still names the vacated cell.
    EXPECT_EQ(game.SelRow, 11);
    EXPECT_EQ(game.SelCol, 9);
}

} // namespace
} // namespace talvo
