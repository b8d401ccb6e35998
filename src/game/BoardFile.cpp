// Writing the board file and reading it back, line by line.
#include "game/BoardFile.h"

namespace talvo {

namespace {

constexpr char Cr = '\r';
constexpr char Lf = '\n';

} // namespace

// Every row ends in CR LF, the last one included.
std::string BoardFileText(const Board &cubea)
{
    std::string text;
    text.reserve(BoardFileSize);
    for (int r = FirstCell; r <= LastCell; ++r) {
        for (int c = FirstCell; c <= LastCell; ++c)
            text.push_back(cubea[r][c]);
        text.push_back(Cr);
        text.push_back(Lf);
    }
    return text;
}

// Shifts indices by FirstCell, so cells[0][0] lands in cubea[FirstCell][FirstCell]. Cells of cubea
// outside that square keep their values.
void PlaceBoardCells(const BoardCells &cells, Board &cubea)
{
    for (int r = 0; r < BoardFileLines; ++r)
        for (int c = 0; c < BoardFileColumns; ++c)
            cubea[FirstCell + r][FirstCell + c] = cells[r][c];
}

// Starting from padding means a short line needs no filling when it ends.
BoardCells BoardFileReader::EmptyCells()
{
    BoardCells cells;
    for (auto &row : cells)
        row.fill(PadCell);
    return cells;
}

void BoardFileReader::EndLine()
{
    ++m_row;
    m_column = 0;
    m_lineOpen = false;
}

// Returns false once the board has all its lines, telling the caller to stop; later bytes are
// ignored.
bool BoardFileReader::Feed(std::string_view bytes)
{
    for (const char byte : bytes) {
        if (m_row == BoardFileLines)
            return false;
        // The flag outlives the call, so "\r" ending one piece and "\n" opening the next still end
        // one line.
        const bool lfOfCrLf = m_afterCr && byte == Lf;
        m_afterCr = byte == Cr;
        if (lfOfCrLf)
            continue;
        if (byte == Cr || byte == Lf) {
            EndLine();
            continue;
        }
        m_lineOpen = true;
        // Bytes past the last column are dropped.
        if (m_column < BoardFileColumns)
            m_cells[m_row][m_column++] = byte;
    }
    return m_row < BoardFileLines;
}

BoardFileRead BoardFileReader::Finish() const
{
    // A last line without a line end counts if it holds any byte.
    const int lines = m_row + (m_lineOpen ? 1 : 0);
    if (lines >= BoardFileLines)
        return {m_cells, {}};
    if (lines == 0)
        return {std::nullopt, {TALVO_TEXT("talvo::BoardFile", "the file is empty"), {}}};
    return {std::nullopt,
            {TALVO_TEXT("talvo::BoardFile", "the file ends after %1 of the %2 lines of a board"),
             {std::to_string(lines), std::to_string(BoardFileLines)}}};
}

BoardFileRead ReadBoardFile(std::string_view bytes)
{
    BoardFileReader reader;
    // The result can be ignored, since Finish judges by the lines read.
    reader.Feed(bytes);
    return reader.Finish();
}

} // namespace talvo
