// The catalogue of the sixteen level layouts and the solved rule of each.
#pragma once

#include "game/Board.h"

#include <array>
#include <string_view>

namespace talvo {

inline constexpr int LevelCount = 16;
inline constexpr int DoneLevel = LevelCount + 1;

// A layout as its bounding box, one string per board row from Top down,
// each character the code of a column from Left on; '*' is empty.
struct Layout {
    int Top;
    int Left;
    std::array<std::string_view, 6> Rows;
};

// Layout n (1..16) belongs to level n.
const Layout &LayoutOf(int level);

// Writes the cubes of a layout into their cells; its empty cells leave the
// board as it was.
void PlaceLayout(const Layout &layout, Board &board);
// A cleared board with layout n (1..16) placed, in its listed colours.
Board LayoutBoard(int level);

// Run length and number of tested colours (a leading part of R G B Y P) of
// the solved rule for a layout; a value outside 1..16 has no rule.
struct SolvedRule {
    int RunLength = 0;
    int ColourCount = 0;
};
SolvedRule SolvedRuleOf(int levelType);

// Where a returning player goes on: the level after the highest one solved,
// level 1 while none is, and the last level once all are.
int LevelAfter(int highestSolved);

} // namespace talvo
