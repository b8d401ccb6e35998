// The board, the game-state fields and the cell-to-pixel rule.
#include "game/Game.h"
#include "support/BoardText.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace talvo {
namespace {

// The fields are 16-bit signed, as every procedure that does arithmetic on
// them assumes.
static_assert(std::is_same_v<decltype(Game::LevelNo), std::int16_t>);
static_assert(std::is_same_v<decltype(Game::LevelType), std::int16_t>);
static_assert(std::is_same_v<decltype(Game::SelRow), std::int16_t>);
static_assert(std::is_same_v<decltype(Game::TargetCol), std::int16_t>);
static_assert(std::is_same_v<decltype(Game::ClickRow), std::int16_t>);
static_assert(std::is_same_v<decltype(Geometry::CellSize), std::int16_t>);

TEST(GameState, StartsWithNothingSelectedAndTheFixedGeometry)
{
    const Game game;
    EXPECT_EQ(game.LevelType, 0);
    EXPECT_EQ(game.SelRow, 0);
    EXPECT_EQ(game.SelCol, 0);
    EXPECT_EQ(game.TargetRow, 0);
    EXPECT_EQ(game.TargetCol, 0);
    EXPECT_EQ(game.ClickRow, 0);
    EXPECT_EQ(game.ClickCol, 0);
    EXPECT_EQ(game.Screen.CellSize, 29);
    EXPECT_EQ(game.Screen.TopOffset, -160);
    EXPECT_EQ(game.Screen.LeftOffset, -116);
    EXPECT_EQ(game.Screen.BevelWidth, 5);
    EXPECT_EQ(test::Text(game.cubea), test::Text(Board{}));
}

TEST(GameState, ClearBoardEmptiesThePlayingCellsOnly)
{
    Game game;
    // Mark the ring and BoardCopy so a clear that strays shows up.
    for (int i = 0; i < GridSize; ++i) {
        game.cubea[0][i] = game.cubea[21][i] = game.cubea[i][0] = game.cubea[i][21] = 'x';
        game.BoardCopy[10][i] = 'R';
    }
    game.cubea[10][10] = Red;
    const Board copyBefore = game.BoardCopy;

    game.ClearBoard();

    for (int r = 0; r < GridSize; ++r) {
        for (int c = 0; c < GridSize; ++c) {
            const bool playing = r >= 1 && r <= 20 && c >= 1 && c <= 20;
            EXPECT_EQ(game.cubea[r][c], playing ? EmptyCell : 'x') << r << ", " << c;
        }
    }
    EXPECT_EQ(game.BoardCopy, copyBefore);
}

TEST(GameState, CellEdgesFollowTheScreenGeometry)
{
    struct Case {
        int row, col, left, top;
    };
    // The first and last cells of the playing area, and the column whose
    // left edge is the dead line at x = 174.
    for (const Case &k : {Case{5, 4, 0, -15}, Case{20, 20, 464, 420}, Case{10, 10, 174, 130}}) {
        const Geometry screen;
        EXPECT_EQ(screen.CellLeft(k.col), k.left) << k.col;
        EXPECT_EQ(screen.CellTop(k.row), k.top) << k.row;
        EXPECT_EQ(screen.CellLeft(k.col + 1), k.left + 29) << k.col;
        EXPECT_EQ(screen.CellTop(k.row + 1), k.top + 29) << k.row;
    }
}

TEST(GameState, IsCubeMeansSortsAfterA)
{
    for (const char code : CubeColours)
        EXPECT_TRUE(IsCube(code)) << code;
    // A high byte from a file sorts after "A" whether plain char is signed.
    EXPECT_TRUE(IsCube('\xC4'));
    for (const char code : {EmptyCell, MarkCell, OutsideCell, 'A', ' '})
        EXPECT_FALSE(IsCube(code)) << int(code);
}

} // namespace
} // namespace talvo
