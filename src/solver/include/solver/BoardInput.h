// Reads a start board from a board file on disk through the game's reader.
#pragma once

#include "game/Board.h"

#include <optional>
#include <string>

namespace talvo::solver {

struct BoardLoad {
    std::optional<Board> Cubes;
    std::string Error; // set exactly when there is no board
};

BoardLoad LoadBoard(const std::string &path);

} // namespace talvo::solver
