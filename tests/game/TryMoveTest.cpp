// The jump rule of a move and what an accepted move does to the board.
#include "game/Game.h"
#include "support/BoardText.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo {
namespace {

// Pictures are placed with their top-left character at (10, 10).
constexpr int Top = 10;
constexpr int Left = 10;

struct JumpCase {
    const char *name;
    std::vector<std::string_view> before;
    int selRow, selCol, targetRow, targetCol;
    MoveOutcome outcome;
    std::vector<std::string_view> after; // empty: as before
};

const JumpCase JumpCases[] = {
    {"right over one", {"RG*"}, 10, 10, 10, 12, MoveOutcome::Moved, {"*GR"}},
    {"left over one", {"*GR"}, 10, 12, 10, 10, MoveOutcome::Moved, {"RG*"}},
    {"down over one", {"R", "G", "*"}, 10, 10, 12, 10, MoveOutcome::Moved, {"*", "G", "R"}},
    {"up over one", {"*", "G", "R"}, 12, 10, 10, 10, MoveOutcome::Moved, {"R", "G", "*"}},
    {"over five", {"RGBYPG*"}, 10, 10, 10, 16, MoveOutcome::Moved, {"*GBYPGR"}},
    {"over five upwards", {"*", "G", "B", "Y", "P", "G", "R"}, 16, 10, 10, 10, MoveOutcome::Moved,
     {"R", "G", "B", "Y", "P", "G", "*"}},
    // A lone cube stays one group wherever it goes, so only the jump rule
    // can refuse these.
    {"next cell right", {"R*"}, 10, 10, 10, 11, MoveOutcome::Refused, {}},
    {"next cell left", {"*R"}, 10, 11, 10, 10, MoveOutcome::Refused, {}},
    {"next cell down", {"R", "*"}, 10, 10, 11, 10, MoveOutcome::Refused, {}},
    {"next cell up", {"*", "R"}, 11, 10, 10, 10, MoveOutcome::Refused, {}},
    {"over a hole right", {"R**"}, 10, 10, 10, 12, MoveOutcome::Refused, {}},
    {"over a hole left", {"**R"}, 10, 12, 10, 10, MoveOutcome::Refused, {}},
    {"over a hole down", {"R", "*", "*"}, 10, 10, 12, 10, MoveOutcome::Refused, {}},
    {"over a hole up", {"*", "*", "R"}, 12, 10, 10, 10, MoveOutcome::Refused, {}},
    {"five with the first empty", {"R*BYPG*", "*GGGGGG"}, 10, 10, 10, 16, MoveOutcome::Refused, {}},
    {"five with the second empty", {"RG*YPG*", "*GGGGGG"}, 10, 10, 10, 16, MoveOutcome::Refused, {}},
    {"five with the third empty", {"RGB*PG*", "*GGGGGG"}, 10, 10, 10, 16, MoveOutcome::Refused, {}},
    {"five with the fourth empty", {"RGBY*G*", "*GGGGGG"}, 10, 10, 10, 16, MoveOutcome::Refused, {}},
    {"five with the fifth empty", {"RGBYP**", "*GGGGGG"}, 10, 10, 10, 16, MoveOutcome::Refused, {}},
    // Cubes between on both scanned lines, so the line test alone refuses.
    {"two rows and two columns off", {"RGG", "GGG", "GG*"}, 10, 10, 12, 12, MoveOutcome::Refused, {}},
    {"one row and two columns off", {"RGG", "GG*"}, 10, 10, 11, 12, MoveOutcome::Refused, {}},
    {"one row and five columns off", {"RGBYPG", "******"}, 10, 10, 11, 15, MoveOutcome::Refused, {}},
    {"nothing selected yet", {"RGB*"}, 0, 0, 10, 13, MoveOutcome::Refused, {}},
    {"nothing selected, far target", {"RGB*"}, 0, 0, 2, 2, MoveOutcome::Refused, {}},
    // After a move the selection names the vacated cell: "*" lands on "*".
    {"vacated cell selected", {"*GR*"}, 10, 10, 10, 13, MoveOutcome::Moved, {}},
    {"target is the selection", {"*G"}, 10, 10, 10, 10, MoveOutcome::Moved, {}},
};

TEST(TryMove, JumpRule)
{
    for (const JumpCase &k : JumpCases) {
        SCOPED_TRACE(k.name);
        Game game;
        game.ClearBoard();
        test::Place(game.cubea, Top, Left, k.before);
        Board expected = game.cubea;
        if (!k.after.empty())
            test::Place(expected, Top, Left, k.after);
        game.SelRow = static_cast<std::int16_t>(k.selRow);
        game.SelCol = static_cast<std::int16_t>(k.selCol);
        game.TargetRow = static_cast<std::int16_t>(k.targetRow);
        game.TargetCol = static_cast<std::int16_t>(k.targetCol);

        EXPECT_EQ(game.TryMove(), k.outcome);

        EXPECT_EQ(test::Text(game.cubea), test::Text(expected));
        EXPECT_EQ(game.SelRow, k.selRow);
        EXPECT_EQ(game.SelCol, k.selCol);
        EXPECT_EQ(game.TargetRow, k.targetRow);
        EXPECT_EQ(game.TargetCol, k.targetCol);
        EXPECT_EQ(game.LevelType, 0);
    }
}

TEST(TryMove, EndsOffThePlayingCellsAreRefused)
{
    // The press handler never names such cells; set by hand they must
    // neither write into the NUL ring nor read past the grid.
    struct Case {
        int selRow, selCol, targetRow, targetCol;
    };
    for (const Case &k : {Case{0, 10, 3, 10}, Case{3, 10, 0, 10}, Case{-3, 10, 3, 10},
                          Case{3, 10, 3, 40}}) {
        Game game;
        game.ClearBoard();
        test::Place(game.cubea, 1, 10, {"R", "G", "*"});
        const Board before = game.cubea;
        game.SelRow = static_cast<std::int16_t>(k.selRow);
        game.SelCol = static_cast<std::int16_t>(k.selCol);
        game.TargetRow = static_cast<std::int16_t>(k.targetRow);
        game.TargetCol = static_cast<std::int16_t>(k.targetCol);

        EXPECT_EQ(game.TryMove(), MoveOutcome::Refused) << k.selRow << " -> " << k.targetRow;
        EXPECT_EQ(test::Text(game.cubea), test::Text(before));
    }
}

} // namespace
} // namespace talvo
