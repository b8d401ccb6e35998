// The board grid, its cell codes and the cell tests every rule shares.
#pragma once

#include <array>

namespace talvo {

// Cell codes. A cell holds exactly one character.
inline constexpr char EmptyCell = '*';
inline constexpr char MarkCell = '!';   // only while CheckSplit runs
inline constexpr char OutsideCell = '\0';
inline constexpr char Red = 'R';
inline constexpr char Green = 'G';
inline constexpr char Blue = 'B';
inline constexpr char Yellow = 'Y';
inline constexpr char Purple = 'P';

// The five cube codes in the order the solved test and the painters use.
inline constexpr std::array<char, 5> CubeColours{Red, Green, Blue, Yellow, Purple};

// Rows and columns 1..20 are playing cells; 0 and 21 form the NUL ring that
// lets every neighbour look-up stay inside the grid.
inline constexpr int FirstCell = 1;
inline constexpr int LastCell = 20;
inline constexpr int GridSize = 22;

using Board = std::array<std::array<char, GridSize>, GridSize>;

// A cell of the board by row and column.
struct BoardCell {
    int Row = 0;
    int Col = 0;
    friend constexpr bool operator==(BoardCell, BoardCell) = default;
};

// Sets every playing cell empty; the ring keeps what it holds.
constexpr void ClearPlayingCells(Board &board)
{
    for (int r = FirstCell; r <= LastCell; ++r)
        for (int c = FirstCell; c <= LastCell; ++c)
            board[r][c] = EmptyCell;
}

// A fresh board as ClearBoard leaves it: every playing cell empty, the ring NUL.
constexpr Board ClearedBoard()
{
    Board board{};
    ClearPlayingCells(board);
    return board;
}

// Connectivity tells a cube from a non-cube by "sorts after 'A'". The
// comparison is made on the byte value so a board read from a file behaves
// the same whether plain char is signed or not.
constexpr bool IsCube(char code)
{
    return static_cast<unsigned char>(code) > static_cast<unsigned char>('A');
}

} // namespace talvo
