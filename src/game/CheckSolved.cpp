// The solved rule: every tested colour in one straight run of N cubes.
#include "game/Game.h"

#include "game/Levels.h"

namespace talvo {

// Tells whether a level is solved: for each colour the rule names, it scans cubea for a straight
// run of the required length, along the rows and then down the columns.
bool Game::HasRun(char colour, int length) const
{
    const auto runFrom = [&](int r, int c, int dRow, int dCol) {
        for (int k = 0; k < length; ++k)
            if (cubea[r + k * dRow][c + k * dCol] != colour)
                return false;
        return true;
    };
    // The last start is where the run still fits: for a length of 5 that is 16, covering cells 16
    // to 20.
    for (int r = FirstCell; r <= LastCell; ++r)
        for (int s = FirstCell; s <= LastCell + 1 - length; ++s)
            if (runFrom(r, s, 0, 1))
                return true;
    for (int s = FirstCell; s <= LastCell + 1 - length; ++s)
        for (int c = FirstCell; c <= LastCell; ++c)
            if (runFrom(s, c, 1, 0))
                return true;
    return false;
}

bool Game::CheckSolved() const
{
    const SolvedRule rule = SolvedRuleOf(LevelType);
    // With no colours the loop below would never run and every board would count as solved.
    if (rule.ColourCount == 0)
        return false;
    bool solved = true;
    for (int i = 0; i < rule.ColourCount; ++i)
        solved = HasRun(CubeColours[i], rule.RunLength) && solved;
    return solved;
}

} // namespace talvo
