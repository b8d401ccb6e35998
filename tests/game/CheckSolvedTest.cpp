// The solved rule of every level: each tested colour in one straight run.
#include "game/Game.h"
#include "support/BoardText.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace talvo {
namespace {

// Run length and tested colours of each level's solved rule.
struct Rule {
    // The table follows a pattern: the run is 2 + (levelType - 1) / 4 long, and the first 2 +
    // (levelType - 1) % 4 letters of RGBYP are tested. Level 7 gives 2 + 1 = 3 and 2 + 2 = 4, so
    // RGBY in runs of three.
    int levelType, runLength;
    std::string_view colours;
};
const Rule Rules[] = {
    {1, 2, "RG"},  {2, 2, "RGB"},  {3, 2, "RGBY"},  {4, 2, "RGBYP"},
    {5, 3, "RG"},  {6, 3, "RGB"},  {7, 3, "RGBY"},  {8, 3, "RGBYP"},
    {9, 4, "RG"},  {10, 4, "RGB"}, {11, 4, "RGBY"}, {12, 4, "RGBYP"},
    {13, 5, "RG"}, {14, 5, "RGB"}, {15, 5, "RGBY"}, {16, 5, "RGBYP"},
};

// Colour i as a run of n: rows for even i (row 2 + 4i from column 2),
// columns for odd i (column 15 + i from row 2); no two runs touch.
void PlaceRun(Board &board, int i, char colour, int n)
{
    // With five colours of five cubes the rows are 2, 10 and 18 and the columns 16 and 18, all
    // within the playing cells.
    for (int k = 0; k < n; ++k) {
        if (i % 2 == 0)
            board[2 + 4 * i][2 + k] = colour;
        else
            board[2 + k][15 + i] = colour;
    }
}

Game GameWithRuns(int levelType, std::string_view colours, int n)
{
    Game game;
    game.ClearBoard();
    // Set directly instead of starting the level, so the board holds only the runs placed below.
    game.LevelType = static_cast<std::int16_t>(levelType);
    for (std::size_t i = 0; i < colours.size(); ++i)
        PlaceRun(game.cubea, static_cast<int>(i), colours[i], n);
    return game;
}

TEST(CheckSolved, EveryTestedColourNeedsItsFullRun)
{
    for (const Rule &rule : Rules) {
        SCOPED_TRACE(testing::Message() << "level " << rule.levelType);
        const int n = rule.runLength;
        EXPECT_TRUE(GameWithRuns(rule.levelType, rule.colours, n).CheckSolved());
        // One cube short in any colour fails; so does a run one cube
        // short in every colour.
        for (std::size_t i = 0; i < rule.colours.size(); ++i) {
            // A fresh game for each colour, so the other colours keep their full runs and only
            // this one can make the check fail.
            Game game = GameWithRuns(rule.levelType, rule.colours, n);
            // Clears the whole run first; placing n - 1 cubes over it would leave the last cube
            // standing.
            PlaceRun(game.cubea, static_cast<int>(i), EmptyCell, n);
            PlaceRun(game.cubea, static_cast<int>(i), rule.colours[i], n - 1);
            EXPECT_FALSE(game.CheckSolved()) << rule.colours[i];
        }
        EXPECT_FALSE(GameWithRuns(rule.levelType, rule.colours, n - 1).CheckSolved());
    }
}

struct BoardCase {
    const char *name;
    int levelType;
    // Top row, left column and the lines of a picture, placed in the order listed.
    std::vector<std::tuple<int, int, std::vector<std::string_view>>> pictures;
    bool solved;
};

// The square has four reds but no straight run longer than two, and RRGR has three reds with at
// most two in line. The layouts 0, 17 and -1 get five of every colour, enough for any of the
// sixteen rules, so only the lack of a rule can make them unsolved.
const BoardCase BoardCases[] = {
    {"runs in both bottom corners", 1, {{20, 19, {"RR"}}, {19, 1, {"G", "G"}}}, true},
    {"runs in the top-left and bottom-right corners", 1, {{19, 20, {"R", "R"}}, {1, 1, {"GG"}}}, true},
    {"four in a square", 9, {{5, 5, {"RR", "RR"}}, {10, 5, {"GGGG"}}}, false},
    {"four in a line", 9, {{5, 5, {"RRRR"}}, {10, 5, {"GGGG"}}}, true},
    {"a line one longer than the run", 5, {{5, 5, {"RRRR"}}, {10, 5, {"G", "G", "G"}}}, true},
    {"broken by another colour", 5, {{5, 5, {"RRGR"}}, {10, 5, {"GGG"}}}, false},
    {"untested blue around", 1, {{5, 5, {"RRB", "BGG"}}}, true},
    {"untested blue run does not help", 1, {{5, 5, {"RR"}}, {7, 5, {"BB"}}, {9, 5, {"G*G"}}}, false},
    {"tested blue is needed", 2, {{5, 5, {"RR"}}, {7, 5, {"GG"}}, {9, 5, {"B*B"}}}, false},
    {"lower case is not red", 1, {{5, 5, {"rr"}}, {7, 5, {"GG"}}}, false},
    {"no rule for layout 0", 0, {{5, 5, {"RRRRR", "GGGGG", "BBBBB", "YYYYY", "PPPPP"}}}, false},
    {"no rule for layout 17", 17, {{5, 5, {"RRRRR", "GGGGG", "BBBBB", "YYYYY", "PPPPP"}}}, false},
    {"no rule for layout -1", -1, {{5, 5, {"RRRRR", "GGGGG", "BBBBB", "YYYYY", "PPPPP"}}}, false},
};

TEST(CheckSolved, RunsOnParticularBoards)
{
    for (const BoardCase &k : BoardCases) {
        SCOPED_TRACE(k.name);
        Game game;
        game.ClearBoard();
        game.LevelType = static_cast<std::int16_t>(k.levelType);
        for (const auto &[top, left, picture] : k.pictures)
            test::Place(game.cubea, top, left, picture);
        // Taken before the check, to show that CheckSolved leaves the board as it found it.
        const Board before = game.cubea;

        EXPECT_EQ(game.CheckSolved(), k.solved);
        EXPECT_EQ(test::Text(game.cubea), test::Text(before));
    }
}

} // namespace
} // namespace talvo
