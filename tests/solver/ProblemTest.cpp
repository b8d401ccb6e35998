// Setting a problem up: the deal matches the game's, bad boards and files
// are refused with a reason, and the packed state keeps every cube.
#include "game/BoardFile.h"
#include "game/Game.h"
#include "game/Levels.h"
#include "solver/BoardInput.h"
#include "solver/Problem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace talvo::solver {
namespace {

// Level 1 as laid out: G at (10, 10), (11, 10); R at (10, 11), (11, 9).
Board LevelOneBoard()
{
    // Each red touches a green, (10, 11) beside (10, 10) and (11, 9) beside (11, 10), so the four
    // cubes form one group. The refusal cases below rely on that when they move or add a cube.
    Board board = ClearedBoard();
    board[10][10] = board[11][10] = 'G';
    board[10][11] = board[11][9] = 'R';
    return board;
}

TEST(ProblemTest, DealIsTheGamesDealForTheSeed)
{
    for (int level = 1; level <= LevelCount; ++level) {
        Game game;
        // Seeding has to come before StartLevel, which deals from this generator; the same seed is
        // then handed to DealtBoard.
        game.Random().Seed(77);
        game.LevelNo = static_cast<std::int16_t>(level);
        game.StartLevel();
        EXPECT_EQ(DealtBoard(level, 77), game.cubea) << "level " << level;
        EXPECT_FALSE(ProblemError({level, game.cubea}).has_value()) << "level " << level;
    }
    // The loop uses only seed 77, so a DealtBoard that ignored its seed argument could still pass
    // it; two seeds giving different boards rules that out.
    EXPECT_NE(DealtBoard(16, 1), DealtBoard(16, 2));
}

TEST(ProblemTest, RefusesBoardsTheLevelCannotHaveWithAReason)
{
    struct Case {
        const char *What;
        int Level;
        Board Cubes;
        const char *Reason;
    };
    Board blue = LevelOneBoard();
    blue[12][10] = 'B';
    Board lower = LevelOneBoard();
    lower[10][11] = 'r';
    Board high = LevelOneBoard();
    high[10][11] = EmptyCell;
    high[4][9] = 'R';
    Board belowRows = LevelOneBoard();
    belowRows[11][9] = EmptyCell;
    belowRows[16][9] = 'R';
    Board three = LevelOneBoard();
    three[12][10] = 'G';
    Board apart = LevelOneBoard();
    apart[11][9] = EmptyCell;
    apart[13][9] = 'R';
    const Case cases[] = {
        {"level 0", 0, LevelOneBoard(), "there is no level 0"},
        {"level 17", 17, LevelOneBoard(), "there is no level 17"},
        {"an untested colour", 1, blue, "row 12, column 10 holds a code"},
        {"a lower-case code", 1, lower, "row 10, column 11 holds a code"},
        {"a cube above row 5", 1, high, "row 4, column 9 holds a cube where no click reaches"},
        {"a cube in row 16", 1, belowRows, "row 16, column 9 holds a cube where no click reaches"},
        {"three green cubes", 1, three, "3 green cubes"},
        {"two groups", 1, apart, "do not form one group"},
    };
    for (const Case &c : cases) {
        const auto error = ProblemError({c.Level, c.Cubes});
        ASSERT_TRUE(error.has_value()) << c.What;
        const std::string text = English(*error);
        EXPECT_NE(text.find(c.Reason), std::string::npos) << c.What << ": " << text;
    }
}

// A new folder of this run's own, removed with everything in it however
// the test ends: nothing an aborted run left behind (a pipe above all) can
// get in the way of the next.
struct ScratchFolder {
    ScratchFolder()
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, which
        // afterwards holds the real folder name.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "talvo-solver-test-XXXXXX").string();
        // On failure Path stays empty: the test's first assertion reports it and the destructor
        // removes nothing.
        if (mkdtemp(pattern.data()) != nullptr)
            Path = pattern;
    }
    ~ScratchFolder()
    {
        if (!Path.empty())
            std::filesystem::remove_all(Path);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    std::filesystem::path Path;
};

TEST(ProblemTest, BoardFilesAreReadThroughTheGamesReader)
{
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path.empty()) << "no temporary folder";
    const std::filesystem::path &dir = scratch.Path;
    // The stream is a temporary, so the file is flushed and closed at the end of that statement,
    // before the caller gets the path to load.
    const auto write = [&](const std::string &name, const std::string &bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    std::string good;
    const Board level1 = LevelOneBoard();
    for (int r = FirstCell; r <= LastCell; ++r) {
        for (int c = FirstCell; c <= LastCell; ++c)
            good += level1[r][c];
        good += "\r\n";
    }
    const BoardLoad loaded = LoadBoard(write("good.pup", good));
    ASSERT_TRUE(loaded.Cubes.has_value()) << loaded.Error;
    EXPECT_EQ(*loaded.Cubes, level1);

    // A line is 20 cells plus CR and LF, 22 bytes, so 110 bytes end exactly after the fifth line.
    EXPECT_NE(LoadBoard(write("short.pup", good.substr(0, 5 * 22))).Error.find("5 of the 20 lines"),
              std::string::npos);
    EXPECT_EQ(LoadBoard((dir / "missing.pup").string()).Error,
              "cannot load a board from " + (dir / "missing.pup").string() +
                  ": No such file or directory");
    EXPECT_NE(LoadBoard(dir.string()).Error.find("it is a directory"), std::string::npos);
    // Opening a pipe would wait for a writer that never comes.
    ASSERT_EQ(mkfifo((dir / "pipe.pup").c_str(), 0600), 0);
    EXPECT_NE(LoadBoard((dir / "pipe.pup").string()).Error.find("not an ordinary file"),
              std::string::npos);
    // One endless line: the reader keeps twenty bytes of it, the loader stops.
    const std::string endless(2 * MaxBoardFileBytes, '*');
    EXPECT_NE(LoadBoard(write("endless.pup", endless)).Error.find("too long"), std::string::npos);
}

TEST(ProblemTest, PackingKeepsEveryCubeAndItsColour)
{
    // Steps of seven visit levels 2, 9 and 16.
    for (int level = 2; level <= LevelCount; level += 7) {
        const Board dealt = DealtBoard(level, 5);
        const PackedState state = PackBoard(dealt);
        const SolvedRule rule = SolvedRuleOf(level);
        // A right count could still hide swapped colours or cells; the round trip below compares
        // the whole board.
        EXPECT_EQ(state.CubeCount(), rule.RunLength * rule.ColourCount);
        EXPECT_EQ(UnpackBoard(state), dealt);
    }
}

} // namespace
} // namespace talvo::solver
