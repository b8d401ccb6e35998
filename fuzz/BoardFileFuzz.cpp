// libFuzzer target for the board-file reader: whatever the bytes, the read
// ends in a complete 20 x 20 board or a rejection, never depends on how the
// bytes were split, agrees with a plain line splitter, and a board it
// accepts is written and read back unchanged.
#include "game/BoardFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using talvo::BoardCells;
using talvo::BoardFileRead;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The lines as a naive reader sees them, the whole file in memory.
std::vector<std::string> SplitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte != '\r' && byte != '\n') {
            line.push_back(byte);
            open = true;
            continue;
        }
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines.push_back(line);
        line.clear();
        open = false;
    }
    if (open)
        lines.push_back(line);
    return lines;
}

void RequireMatchesLines(const BoardFileRead &read, const std::vector<std::string> &lines)
{
    Require(read.Cells.has_value() == read.Reason.Empty());
    Require(read.Cells.has_value() == (lines.size() >= talvo::BoardFileLines));
    if (!read.Cells)
        return;
    for (std::size_t r = 0; r < talvo::BoardFileLines; ++r) {
        std::string row = lines[r].substr(0, talvo::BoardFileColumns);
        row.resize(talvo::BoardFileColumns, talvo::PadCell);
        Require(std::string_view((*read.Cells)[r].data(), talvo::BoardFileColumns) == row);
    }
}

void RequireRoundTrip(const BoardCells &cells)
{
    talvo::Board cubea{};
    talvo::PlaceBoardCells(cells, cubea);
    const std::string text = talvo::BoardFileText(cubea);
    Require(text.size() == talvo::BoardFileSize);
    const BoardFileRead again = talvo::ReadBoardFile(text);
    Require(again.Cells && *again.Cells == cells);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const BoardFileRead whole = talvo::ReadBoardFile(bytes);
    RequireMatchesLines(whole, SplitLines(bytes));

    // The same bytes in pieces whose size the input's first byte picks.
    const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 64;
    talvo::BoardFileReader reader;
    for (std::size_t at = 0; at < size && reader.Feed(bytes.substr(at, piece)); at += piece) {
    }
    const BoardFileRead pieces = reader.Finish();
    Require(pieces.Cells == whole.Cells && talvo::English(pieces.Reason) == talvo::English(whole.Reason));

    if (whole.Cells)
        RequireRoundTrip(*whole.Cells);
    return 0;
}
