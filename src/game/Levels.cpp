// The sixteen layouts, drawn as on the board: rows down, columns across.
#include "game/Levels.h"

#include <algorithm>

namespace talvo {

namespace {

// Four groups of four: within a group the colours rise from two to five,
// from group to group the cubes per colour rise from two to five.
constexpr std::array<Layout, LevelCount> Catalogue{{
    {10, 9, {"*GR",
             "RG*"}},
    {8, 9, {"RRGG",
            "*BB*"}},
    {8, 9, {"R*B",
            "RGG",
            "*B*",
            "*Y*",
            "*Y*"}},
    {8, 9, {"*B*Y*",
            "*Y*P*",
            "RRGGB",
            "**P**"}},
    {9, 9, {"R*R",
            "GGG",
            "*R*"}},
    {8, 9, {"*G*",
            "RRR",
            "G**",
            "GBB",
            "*B*"}},
    {8, 8, {"*G**B*",
            "*G**B*",
            "YB**YY",
            "*RRRG*"}},
    {10, 6, {"***RRR***",
             "YP*G*G*PP",
             "*BBG*BYY*"}},
    {10, 8, {"RRRRGG",
             "**GG**"}},
    {8, 9, {"G***G",
            "G*B*B",
            "RRRRG",
            "*B*B*"}},
    {8, 7, {"YY*****BY",
            "*YG***BB*",
            "**GG*GB**",
            "***RRR***",
            "****R****"}},
    {8, 8, {"***GG***",
            "**RRRR**",
            "*GG**BB*",
            "**B**Y**",
            "PPB**YPP",
            "**Y**Y**"}},
    {9, 8, {"**GGG**",
            "RRRRRGG"}},
    {9, 8, {"*RRRRR",
            "BG****",
            "*G****",
            "BG****",
            "*GGBBB"}},
    {8, 7, {"**RRRRR**",
            "GGG***GGB",
            "Y*BB*BB*Y",
            "***YYY***"}},
    {8, 5, {"****P***P****",
            "****P*P*P****",
            "****RRRRR****",
            "GGGGG***YYYYY",
            "****BBBBB****"}},
}};

} // namespace

const Layout &LayoutOf(int level)
{
    // Level 1 is index 0. Level 0 wraps to a huge index, so at() throws std::out_of_range instead
    // of reading outside the table, as it also does for level 17.
    return Catalogue.at(static_cast<std::size_t>(level - 1));
}

void PlaceLayout(const Layout &layout, Board &board)
{
    for (std::size_t i = 0; i < layout.Rows.size(); ++i) {
        const std::string_view row = layout.Rows[i];
        for (std::size_t j = 0; j < row.size(); ++j) {
            // Holes are skipped and leave the board as it was, so the caller has to clear it
            // first. In level 2, with top 8 and left 9, the first B is at i = 1, j = 1 and lands
            // on row 9, column 10.
            if (row[j] != EmptyCell)
                board[layout.Top + i][layout.Left + j] = row[j];
        }
    }
}

Board LayoutBoard(int level)
{
    Board board = ClearedBoard();
    PlaceLayout(LayoutOf(level), board);
    return board;
}

SolvedRule SolvedRuleOf(int levelType)
{
    // LevelType is 0 until a level is set up. Without this test type 0 would give a run of 2 for a
    // single colour, since -1 / 4 is 0 and -1 % 4 is -1.
    if (levelType < 1 || levelType > LevelCount)
        return {};
    // Type 7, for example: 6 / 4 = 1 gives runs of 3, and 6 % 4 = 2 gives four colours, the first
    // four of CubeColours.
    return {2 + (levelType - 1) / 4, 2 + (levelType - 1) % 4};
}

int LevelAfter(int highestSolved)
{
    return std::clamp(highestSolved + 1, 1, LevelCount);
}

} // namespace talvo
