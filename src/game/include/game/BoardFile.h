// The board file: the playing cells as 20 lines of 20 cell codes. Turns a
// board into the file's bytes and bytes back into a board; opening and
// writing files is the caller's business.
#pragma once

#include "game/Board.h"
#include "game/PlayerText.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvo {

inline constexpr int BoardFileLines = LastCell - FirstCell + 1;
inline constexpr int BoardFileColumns = LastCell - FirstCell + 1;
// 20 lines of 20 codes, each line ended by CR LF.
inline constexpr std::size_t BoardFileSize = BoardFileLines * (BoardFileColumns + 2);
// What a line too short for its row leaves in the cells it does not reach.
inline constexpr char PadCell = ' ';

// Rows 1..20 by columns 1..20 as a file holds them: [0][0] is row 1, column 1.
using BoardCells = std::array<std::array<char, BoardFileColumns>, BoardFileLines>;

// The file's bytes for the playing cells of cubea, every cell as it stands.
std::string BoardFileText(const Board &cubea);

// Replaces every playing cell of cubea; the ring keeps its NULs.
void PlaceBoardCells(const BoardCells &cells, Board &cubea);

// A read is all or nothing: a complete board, or the reason there is none.
struct BoardFileRead {
    std::optional<BoardCells> Cells;
    PlayerText Reason; // empty exactly when Cells holds a board
};

// The most bytes a board file may hold: far more than any board (440 bytes
// as written), little enough that reading a file of long lines never stalls
// the game. A longer file is refused.
inline constexpr std::size_t MaxBoardFileBytes = 1024 * 1024;

// Reads a board file from its bytes, handed over in pieces of any size, so a
// caller can stream a file of any length through a small buffer. A line ends
// at CR LF, a lone LF or a lone CR; its first twenty bytes fill the row as
// they are and a shorter line leaves spaces. Only the twenty cells of the
// current line are kept, so one endless line costs no memory.
class BoardFileReader {
public:
    // Takes the next piece of the file. Returns false once the twentieth
    // line is complete: the rest of the file is never needed.
    bool Feed(std::string_view bytes);
    // The end of the file: a last line without a line end counts in full.
    BoardFileRead Finish() const;

private:
    void EndLine();

    BoardCells m_cells = EmptyCells();
    int m_row = 0;          // lines completed so far
    int m_column = 0;       // bytes stored from the current line, at most 20
    bool m_lineOpen = false;
    bool m_afterCr = false; // a LF right after a CR belongs to the same line end

    static BoardCells EmptyCells();
};

// The whole file at once.
BoardFileRead ReadBoardFile(std::string_view bytes);

} // namespace talvo
