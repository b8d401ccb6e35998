// Dealing through the game core itself, so the solver sees the very board a
// player with the same seed would see.
#include "solver/Problem.h"

#include "game/ColourNames.h"
#include "game/Game.h"
#include "game/Levels.h"
#include "solver/Region.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace talvo::solver {

namespace {

// The names of a level's colours, for the player's language.
PlayerValue ColourList(int count)
{
    return PlayerValue::NameList({ColourNames.begin(), ColourNames.begin() + count});
}

// The game's own connectivity rule decides whether the cubes hang together.
bool OneGroup(const Board &cubes)
{
    // A scratch game takes a copy of the board, so the check needs no running game.
    Game game;
    game.cubea = cubes;
    return !game.CheckSplit();
}

} // namespace

// The index doubles as the base-5 digit that PackBoard stores. Any code outside CubeColours gives
// -1, which callers must test before using it as an index.
int ColourIndex(char code)
{
    const auto *at = std::find(CubeColours.begin(), CubeColours.end(), code);
    return at == CubeColours.end() ? -1 : static_cast<int>(at - CubeColours.begin());
}

Board DealtBoard(int level, std::uint32_t seed)
{
    Game game(std::make_unique<StandardRandom>());
    // The seed and the level number must both be in place before StartLevel deals the board.
    game.Random().Seed(seed);
    game.LevelNo = static_cast<std::int16_t>(level);
    game.StartLevel();
    return game.cubea;
}

std::optional<PlayerText> ProblemError(const Problem &problem)
{
    using std::to_string;
    if (problem.Level < 1 || problem.Level > LevelCount)
        return PlayerText{TALVO_TEXT("talvo::solver::Problem", "there is no level %1; the levels are 1 to %2"),
                          {to_string(problem.Level), to_string(LevelCount)}};
    const SolvedRule rule = SolvedRuleOf(problem.Level);
    std::array<int, 5> count{};
    for (int r = FirstCell; r <= LastCell; ++r) {
        for (int c = FirstCell; c <= LastCell; ++c) {
            const char code = problem.Cubes[r][c];
            if (code == EmptyCell)
                continue;
            const int colour = ColourIndex(code);
            if (colour < 0 || colour >= rule.ColourCount)
                return PlayerText{TALVO_TEXT("talvo::solver::Problem",
                                             "row %1, column %2 holds a code that is neither an empty cell (*) "
                                             "nor a colour of level %3 (%4)"),
                                  {to_string(r), to_string(c), to_string(problem.Level),
                                   ColourList(rule.ColourCount)}};
            if (!InRegion(r, c))
                return PlayerText{TALVO_TEXT("talvo::solver::Problem",
                                             "row %1, column %2 holds a cube where no click reaches "
                                             "(rows %3 to %4, columns %5 to %6)"),
                                  {to_string(r), to_string(c), to_string(RegionTop), to_string(RegionBottom),
                                   to_string(RegionLeft), to_string(RegionRight)}};
            ++count[colour];
        }
    }
    for (int i = 0; i < rule.ColourCount; ++i)
        if (count[i] != rule.RunLength)
            return PlayerText{TALVO_TEXT("talvo::solver::Problem",
                                         "the board holds %1 %2 cubes; level %3 needs %4 of each of %5"),
                              {to_string(count[i]), PlayerValue::NameList({ColourNames[static_cast<std::size_t>(i)]}),
                               to_string(problem.Level),
                               to_string(rule.RunLength), ColourList(rule.ColourCount)}};
    if (!OneGroup(problem.Cubes))
        return PlayerText{TALVO_TEXT("talvo::solver::Problem", "the cubes do not form one group"), {}};
    return std::nullopt;
}

bool AlreadySolved(const Problem &problem)
{
    Game game;
    game.cubea = problem.Cubes;
    game.LevelType = static_cast<std::int16_t>(problem.Level);
    return game.CheckSolved();
}

// The cube of rank k in scan order, row by row, adds its colour times 5^k; empty cells use up no
// digit. Colours 2, 0, 1 pack to 2 + 0 + 25 = 27.
PackedState PackBoard(const Board &cubes)
{
    PackedState state;
    int rank = 0;
    for (int r = RegionTop; r <= RegionBottom; ++r) {
        for (int c = RegionLeft; c <= RegionRight; ++c) {
            const int colour = ColourIndex(cubes[r][c]);
            if (colour < 0)
                continue;
            state.Set(CellIndex(r, c));
            state.Colours += static_cast<std::uint64_t>(colour) * Pow5.Value[rank++];
        }
    }
    return state;
}

Board UnpackBoard(const PackedState &state)
{
    Board cubes = ClearedBoard();
    std::uint64_t digits = state.Colours;
    // Cells must be visited in the order PackBoard ranked them, with a digit consumed only at an
    // occupied cell. From 27 the digits come out as 2, 0, 1; dividing at an empty cell would shift
    // every later colour.
    for (int cell = 0; cell < RegionCells; ++cell) {
        if (!state.Has(cell))
            continue;
        cubes[BoardRowOf(cell)][BoardColOf(cell)] = CubeColours[digits % ColourBase];
        digits /= ColourBase;
    }
    return cubes;
}

} // namespace talvo::solver
