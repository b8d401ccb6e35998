// Board files on disk: what a load makes of files that are not boards, and
// that a failed save never costs the file already there.
#include "game/BoardFile.h"
#include "game/Game.h"
#include "support/PrintQString.h"
#include "ui/BoardFileIo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace talvo {
namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

Board LevelBoard(int level)
{
    Game game;
    game.LevelNo = static_cast<std::int16_t>(level);
    game.StartLevel();
    return game.cubea;
}

class BoardFileIoTest : public ::testing::Test {
protected:
    QString PathOf(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(BoardFileIoTest, ASavedBoardLoadsBackCellForCell)
{
    Board board = LevelBoard(5);
    board[1][1] = 'q';
    const QString path = PathOf("board.pup");

    EXPECT_FALSE(SaveBoardFile(path, board));

    const std::string text = BoardFileText(board);
    EXPECT_EQ(ReadAll(path), QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    const BoardLoad load = LoadBoardFile(path);
    ASSERT_TRUE(load.Cells) << load.Failure.toStdString();
    Board loaded{};
    PlaceBoardCells(*load.Cells, loaded);
    EXPECT_EQ(loaded, board);
}

TEST_F(BoardFileIoTest, ASaveReplacesAnOldFileAndTakesARelativeNameFromTheCurrentDirectory)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    WriteAll(PathOf("old.pup"), QByteArray(1000, 'x'));

    const auto failure = SaveBoardFile("old.pup", LevelBoard(2));

    QDir::setCurrent(before);
    EXPECT_FALSE(failure);
    EXPECT_EQ(ReadAll(PathOf("old.pup")).size(), static_cast<qsizetype>(BoardFileSize));
}

TEST_F(BoardFileIoTest, ALoadThatFailsNamesTheFileAndTheReason)
{
    WriteAll(PathOf("short.pup"), QByteArray("RRRR\r\n").repeated(5));
    WriteAll(PathOf("empty.pup"), QByteArray());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pup"));
    ASSERT_EQ(mkfifo(QFile::encodeName(PathOf("pipe.pup")).constData(), 0600), 0);
    // Twenty lines, each far too long: a board by its lines, but more bytes
    // than a load reads.
    WriteAll(PathOf("huge.pup"), (QByteArray(60 * 1024, '*') + "\r\n").repeated(20));

    const struct {
        QString Path;
        QString Reason;
    } cases[] = {
        {PathOf("missing.pup"), "No such file or directory"},
        {PathOf("folder.pup"), "it is a directory"},
        {dir.path() + "/", "it is a directory"},
        // Opening a pipe would wait for a writer that never comes.
        {PathOf("pipe.pup"), "it is not an ordinary file"},
        {PathOf("short.pup"), "the file ends after 5 of the 20 lines of a board"},
        {PathOf("empty.pup"), "the file is empty"},
        {PathOf("huge.pup"), "it is too long to be a board file"},
        {"", "no file name was given"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.Path.toStdString());
        const BoardLoad load = LoadBoardFile(test.Path);
        EXPECT_FALSE(load.Cells);
        EXPECT_EQ(load.Failure, QStringLiteral("The board could not be loaded from \"%1\": %2.")
                                    .arg(test.Path, test.Reason));
    }
}

TEST_F(BoardFileIoTest, ASaveThatFailsNamesTheFileAndKeepsTheOldOne)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pup"));
    const QString missing = PathOf("no/such/dir/board.pup");
    const auto intoMissing = SaveBoardFile(missing, LevelBoard(1));
    ASSERT_TRUE(intoMissing);
    EXPECT_TRUE(intoMissing->startsWith("The board could not be saved to \"" + missing + "\": "));
    EXPECT_FALSE(QFile::exists(missing));

    const auto overFolder = SaveBoardFile(PathOf("folder.pup"), LevelBoard(1));
    ASSERT_TRUE(overFolder);
    EXPECT_TRUE(QDir(PathOf("folder.pup")).exists());
}

// The file system refuses the bytes half-way: the old file must survive
// whole, which is the point of writing beside it first.
TEST_F(BoardFileIoTest, ASaveCutShortByTheFileSystemKeepsTheOldFile)
{
    const QString path = PathOf("board.pup");
    const QByteArray old(1000, 'o');
    WriteAll(path, old);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = 100;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const auto failure = SaveBoardFile(path, LevelBoard(1));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(path));
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"board.pup"});
}

TEST_F(BoardFileIoTest, ASaveIntoAReadOnlyDirectoryKeepsTheOldFile)
{
    const QString path = PathOf("board.pup");
    const QByteArray old(1000, 'o');
    WriteAll(path, old);
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool stillWritable = QFile(PathOf("probe")).open(QIODevice::WriteOnly);
    if (stillWritable) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "permissions do not bind this user (root)";
    }

    const auto failure = SaveBoardFile(path, LevelBoard(1));

    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains(path));
    EXPECT_EQ(ReadAll(path), old);
}

} // namespace
} // namespace talvo
