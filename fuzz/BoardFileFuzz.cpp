// libFuzzer target for the board-file reader and the loader around it:
// whatever the bytes, the read ends in a complete 20 x 20 board or a
// rejection, never depends on how the bytes were split, agrees with a plain
// line splitter, and a board it accepts is written and read back unchanged.
// The loader, served the same bytes by a stand-in file in pieces, padded to
// near its cap and with a read that fails, gives what the reader gives, the
// cap's refusal or the failure, and nothing else.
#include "game/BoardFile.h"
#include "game/BoardFileLoad.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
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

// ---- The loader, served by a stand-in file.

// What the input asks of the stand-in file: its bytes, read in pieces of
// the sizes it names, and a read that fails at one offset (or none).
struct Serving {
    std::string Bytes;
    std::string_view PieceSizes; // each byte one piece, cycled
    std::size_t PieceScale = 64;
    std::size_t FailAt = std::string::npos;
};

const char *const FailureText = "the stand-in read failed";

class ServedFile final : public talvo::RegularFile {
public:
    explicit ServedFile(const Serving &serving) : m_serving(serving) {}

    talvo::FileRead Read(char *buffer, std::size_t size) override
    {
        Require(size > 0);
        if (m_at >= m_serving.FailAt)
            return {0, talvo::AsIs(FailureText)};
        const std::string_view sizes = m_serving.PieceSizes;
        const std::size_t piece =
            sizes.empty() ? size
                          : 1 + static_cast<unsigned char>(sizes[m_reads++ % sizes.size()]) *
                                    m_serving.PieceScale / 256;
        std::size_t bytes = std::min({size, piece, m_serving.Bytes.size() - m_at});
        if (m_serving.FailAt != std::string::npos)
            bytes = std::min(bytes, m_serving.FailAt - m_at);
        m_serving.Bytes.copy(buffer, bytes, m_at);
        m_at += bytes;
        return {bytes, {}};
    }

private:
    const Serving &m_serving;
    std::size_t m_at = 0;
    std::size_t m_reads = 0;
};

// The input's first bytes choose the serving: the second byte whether the
// file is padded to within two bytes of the cap, the third and fourth where
// a read fails. The bytes served are the whole input (then the padding).
Serving ServingFor(std::string_view bytes)
{
    Serving serving;
    serving.Bytes = bytes;
    serving.PieceSizes = bytes;
    const auto at = [&](std::size_t i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    if (at(1) % 2 == 1) {
        const std::size_t target = talvo::MaxBoardFileBytes - 2 + (at(1) >> 1) % 5;
        if (serving.Bytes.size() < target)
            serving.Bytes.resize(target, (at(1) & 64) != 0 ? '\n' : 'G');
        serving.PieceScale = 8192; // a megabyte in single bytes is too slow
    }
    if (at(2) % 4 == 0)
        serving.FailAt = (at(3) * 256 + at(2)) * (serving.Bytes.size() + 1) / 65536;
    return serving;
}

void RequireLoaderAgrees(std::string_view bytes)
{
    const Serving serving = ServingFor(bytes);
    // A name nothing has, so the look by name lets the stand-in answer.
    const talvo::BoardFileRead load =
        talvo::LoadBoardCells("/nonexistent/talvo-fuzz/board.pup", [&](const std::string &) {
            return talvo::FileOpening{std::make_unique<ServedFile>(serving), {}};
        });
    const std::size_t length = serving.Bytes.size();
    // The loader reads on to the end of the file or one byte past the cap.
    const bool failureSeen =
        serving.FailAt <= length && serving.FailAt <= talvo::MaxBoardFileBytes;
    if (failureSeen) {
        Require(!load.Cells && talvo::English(load.Reason) == FailureText);
    } else if (length > talvo::MaxBoardFileBytes) {
        Require(!load.Cells &&
                talvo::English(load.Reason) == "it is too long to be a board file");
    } else {
        const BoardFileRead whole = talvo::ReadBoardFile(serving.Bytes);
        Require(load.Cells == whole.Cells &&
                talvo::English(load.Reason) == talvo::English(whole.Reason));
    }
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
    RequireLoaderAgrees(bytes);
    return 0;
}
