// The file is streamed through a small buffer and reading stops after the
// twentieth line or a bounded number of bytes, so neither a huge file nor an
// endless device such as /dev/zero hangs the solver.
#include "solver/BoardInput.h"

#include "game/BoardFile.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace talvo::solver {

namespace {

// Far more than any board file (440 bytes as the game writes it).
constexpr std::size_t MaxBoardBytes = 64 * 1024;

} // namespace

BoardLoad LoadBoard(const std::string &path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return {std::nullopt, path + " is a folder, not a board file"};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {std::nullopt, "cannot open " + path};
    BoardFileReader reader;
    std::array<char, 4096> buffer{};
    bool wantMore = true;
    std::size_t total = 0;
    while (wantMore && file) {
        if (total >= MaxBoardBytes)
            return {std::nullopt, path + " is too long to be a board file"};
        file.read(buffer.data(), buffer.size());
        total += static_cast<std::size_t>(file.gcount());
        wantMore = reader.Feed({buffer.data(), static_cast<std::size_t>(file.gcount())});
    }
    if (file.bad())
        return {std::nullopt, "cannot read " + path};
    const BoardFileRead read = reader.Finish();
    if (!read.Cells)
        return {std::nullopt, path + ": " + read.Reason};
    Board cubes{};
    PlaceBoardCells(*read.Cells, cubes);
    return {cubes, {}};
}

} // namespace talvo::solver
