// Reads a board file for the solver. Only ordinary files are opened, the file
// is streamed through a small buffer, and reading stops after the twentieth
// line or a bounded number of bytes, so neither a pipe nor a huge file hangs
// the solver.
#include "solver/BoardInput.h"

#include "game/BoardFile.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace talvo::solver {

BoardLoad LoadBoard(const std::string &path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return {std::nullopt, path + " is a folder, not a board file"};
    // A pipe or a device could block the solver or never end.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
        return {std::nullopt, path + " is not an ordinary file"};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {std::nullopt, "cannot open " + path};
    BoardFileReader reader;
    std::array<char, 4096> buffer{};
    bool wantMore = true;
    std::size_t total = 0;
    while (wantMore && file) {
        if (total >= MaxBoardFileBytes)
            return {std::nullopt, path + " is too long to be a board file"};
        file.read(buffer.data(), buffer.size());
        total += static_cast<std::size_t>(file.gcount());
        wantMore = reader.Feed({buffer.data(), static_cast<std::size_t>(file.gcount())});
    }
    if (file.bad())
        return {std::nullopt, "cannot read " + path};
    const BoardFileRead read = reader.Finish();
    if (!read.Cells)
        return {std::nullopt, path + ": " + English(read.Reason)};
    Board cubes{};
    PlaceBoardCells(*read.Cells, cubes);
    return {cubes, {}};
}

} // namespace talvo::solver
