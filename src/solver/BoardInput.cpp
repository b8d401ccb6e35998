// Reads a board file for the solver through the game's own loader, so the
// solver opens, bounds and refuses files exactly as the game does.
#include "solver/BoardInput.h"

#include "game/BoardFileLoad.h"

namespace talvo::solver {

BoardLoad LoadBoard(const std::string &path)
{
    const BoardFileRead read = LoadBoardCells(path);
    if (!read.Cells)
        return {std::nullopt, "cannot load a board from " + path + ": " + English(read.Reason)};
    Board cubes{};
    PlaceBoardCells(*read.Cells, cubes);
    return {cubes, {}};
}

} // namespace talvo::solver
