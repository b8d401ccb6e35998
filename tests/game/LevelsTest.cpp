// The level catalogue as laid out on the board.
#include "game/Game.h"
#include "game/Levels.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

TEST(Levels, LevelOneIsSolvedByOneJump)
{
    Game game;
    game.LevelNo = 1;
    ASSERT_EQ(game.StartLevel(), LevelSetUp::Placed);
    game.SelRow = 11;
    game.SelCol = 9;
    game.TargetRow = 11;
    game.TargetCol = 11;
    EXPECT_EQ(game.TryMove(), MoveOutcome::Solved);
}

} // namespace
} // namespace talvo
