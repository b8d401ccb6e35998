// The file is streamed through a small buffer and reading stops after the
// twentieth line, so neither a huge file nor a device hangs the solver.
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
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {std::nullopt, "cannot open " + path};
    BoardFileReader reader;
    std::array<char, 4096> buffer{};
    bool wantMore = true;
    while (wantMore && file) {
        file.read(buffer.data(), buffer.size());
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
