// The hint plan: which move it gives for a board, along the plan and off it.
#include "support/BoardText.h"
#include "game/HintPlan.h"

#include <gtest/gtest.h>

namespace talvo {
namespace {

// Checks that a hint plan chooses its move from the level type and board it is asked about. One
// plan is set with a start board and two jumps, then the same object answers for each case, so no
// answer may depend on how often it was asked before.
TEST(HintPlan, GivesTheNextMoveWhereverThePlayerStandsOnIt)
{
    Board start = ClearedBoard();
    test::Place(start, 10, 8, {"RGBYP", "**R**"});
    const Jump first{10, 8, 10, 13};
    const Jump second{10, 12, 10, 7};
    HintPlan plan;
    plan.Set(16, start, {first, second});

    // The later boards are worked out by hand: red goes from (10, 8) to (10, 13), then purple from
    // (10, 12) to (10, 7).
    Board middle = start;
    middle[10][13] = Red;
    middle[10][8] = EmptyCell;
    Board end = middle;
    end[10][7] = Purple;
    end[10][12] = EmptyCell;
    Board elsewhere = start;
    elsewhere[11][10] = EmptyCell;

    struct Case {
        const char *what;
        int levelType;
        Board board;
        std::optional<Jump> next;
    };
    const Case cases[] = {
        {"the start", 16, start, first},
        {"one move followed", 16, middle, second},
        {"the plan's end", 16, end, std::nullopt},
        {"a board off the plan", 16, elsewhere, std::nullopt},
        {"the start on another level", 15, start, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plan.NextFor(c.levelType, c.board), c.next);
    }
    plan.Clear();
    EXPECT_EQ(plan.NextFor(16, start), std::nullopt);
}

} // namespace
} // namespace talvo
