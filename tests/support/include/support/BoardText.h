// Boards for the game tests written as pictures, and boards printed as text
// so a failing comparison shows the two boards side by side.
#pragma once

#include "game/Board.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvo::test {

// Writes each character of a picture into board cells, verbatim, with the
// first character of the first row at (top, left).
inline void Place(Board &board, int top, int left, const std::vector<std::string_view> &rows)
{
    int r = top;
    for (const std::string_view row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            board[r][left + static_cast<int>(c)] = row[c];
        ++r;
    }
}

// The whole grid, ring included, one line per row; NUL shows as '.'.
inline std::string Text(const Board &board)
{
    std::string text;
    for (const auto &row : board) {
        for (const char code : row)
            text += code == OutsideCell ? '.' : code;
        text += '\n';
    }
    return text;
}

} // namespace talvo::test
