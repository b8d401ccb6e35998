// Loading a board file from disk: the size cap, and that nothing put in the
// file's place makes a load wait.
#include "game/BoardFileLoad.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace talvo {
namespace {

namespace fs = std::filesystem;

const std::string BoardLine = std::string(BoardFileColumns, 'R') + "\r\n";

class BoardFileLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string name = (fs::temp_directory_path() / "talvo-load-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        m_dir = name;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string &name, const std::string &bytes) const
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::string PathOf(const std::string &name) const { return (m_dir / name).string(); }

private:
    fs::path m_dir;
};

// Nineteen board lines, then a twentieth that fills the file to size bytes.
std::string FileOfSize(std::size_t size, const std::string &lineEnd = {})
{
    std::string text;
    for (int line = 1; line < BoardFileLines; ++line)
        text += BoardLine;
    text += std::string(size - text.size() - lineEnd.size(), 'G') + lineEnd;
    return text;
}

TEST_F(BoardFileLoadTest, TheCapRefusesOnlyFilesLongerThanIt)
{
    const struct {
        const char *What;
        std::string Bytes;
        const char *Reason; // empty: the board loads
    } cases[] = {
        {"exactly the cap, the last line without a line end", FileOfSize(MaxBoardFileBytes), ""},
        {"exactly the cap, the last line ended", FileOfSize(MaxBoardFileBytes, "\r\n"), ""},
        {"one byte more", FileOfSize(MaxBoardFileBytes + 1), "it is too long to be a board file"},
        {"one line end more", FileOfSize(MaxBoardFileBytes + 2, "\r\n"),
         "it is too long to be a board file"},
        // A complete board at the start does not make a longer file a board file.
        {"a board, then filled to the cap", FileOfSize(BoardFileSize, "\r\n") +
                                               std::string(MaxBoardFileBytes - BoardFileSize, 'x'),
         ""},
        {"a board, then one byte past the cap", FileOfSize(BoardFileSize, "\r\n") +
                                                   std::string(MaxBoardFileBytes + 1 - BoardFileSize, 'x'),
         "it is too long to be a board file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const BoardFileRead read = LoadBoardCells(Write("board.pup", c.Bytes));
        EXPECT_EQ(English(read.Reason), c.Reason);
        ASSERT_EQ(read.Cells.has_value(), *c.Reason == '\0');
    }
    const BoardFileRead full = LoadBoardCells(Write("board.pup", FileOfSize(MaxBoardFileBytes)));
    ASSERT_TRUE(full.Cells);
    EXPECT_EQ(std::string(full.Cells->back().begin(), full.Cells->back().end()),
              std::string(BoardFileColumns, 'G'));
}

// The name shows an ordinary file, but by the time it is opened something
// else has taken its place: what was opened is what counts, and opening a
// pipe nobody writes to must not wait for a writer.
TEST_F(BoardFileLoadTest, WhatIsSwappedInBeforeTheOpenIsRefusedWithoutWaiting)
{
    ASSERT_EQ(mkfifo(PathOf("pipe").c_str(), 0600), 0);
    fs::create_directory(PathOf("folder"));
    const struct {
        const char *Swapped;
        const char *Reason;
    } cases[] = {
        {"pipe", "it is not an ordinary file"},
        {"folder", "it is a directory"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Swapped);
        const std::string path =
            Write(std::string("board-") + c.Swapped, FileOfSize(BoardFileSize, "\r\n"));
        const auto swapThenOpen = [&](const std::string &name) {
            fs::remove(name);
            fs::rename(PathOf(c.Swapped), name);
            return OpenRegularFile(name);
        };
        const BoardFileRead read = LoadBoardCells(path, swapThenOpen);
        EXPECT_FALSE(read.Cells);
        EXPECT_EQ(English(read.Reason), c.Reason);
    }
}

// A file that looks ordinary yet has nothing to give without waiting (such
// as /proc/kmsg, readable only by root): the load ends with the reason.
TEST_F(BoardFileLoadTest, AReadThatCannotGoOnEndsTheLoad)
{
    class HalfReadyFile final : public RegularFile {
    public:
        FileRead Read(char *buffer, std::size_t size) override
        {
            if (m_gave)
                return {0, {TALVO_TEXT("Test", "it has no data to give without waiting"), {}}};
            m_gave = true;
            const std::size_t bytes = std::min(size, BoardLine.size());
            BoardLine.copy(buffer, bytes);
            return {bytes, {}};
        }

    private:
        bool m_gave = false;
    };
    const std::string path = Write("board.pup", "");
    const BoardFileRead read = LoadBoardCells(path, [](const std::string &) {
        return FileOpening{std::make_unique<HalfReadyFile>(), {}};
    });
    EXPECT_FALSE(read.Cells);
    EXPECT_EQ(English(read.Reason), "it has no data to give without waiting");
}

} // namespace
} // namespace talvo
