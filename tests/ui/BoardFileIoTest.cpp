// Board files on disk: what a load makes of files that are not boards, and
// that a failed save never costs the file already there.
#include "game/BoardFile.h"
#include "game/Game.h"
#include "support/PrintQString.h"
#include "ui/BoardFileIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
    const LoadedBoardFile load = LoadBoardFile(path);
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
        const LoadedBoardFile load = LoadBoardFile(test.Path);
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

// A save renames its finished file over the target: over a pipe, a socket
// or a device that would put an ordinary file in its place. Such a target
// stays as it was, also behind a link; a link to an ordinary file is
// followed, and the file it names gets the board.
TEST_F(BoardFileIoTest, ASaveOntoWhatIsNotAnOrdinaryFileIsRefusedAndLeavesIt)
{
    const QByteArray pipe = QFile::encodeName(PathOf("pipe.pup"));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(PathOf("socket.pup"));
    ASSERT_LT(static_cast<std::size_t>(socketPath.size()), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_TRUE(QFile::link(PathOf("pipe.pup"), PathOf("to-pipe.pup")));

    const struct {
        const char *Name;
        mode_t Kind; // what lstat must still find there
    } cases[] = {
        {"pipe.pup", S_IFIFO},
        {"socket.pup", S_IFSOCK},
        {"to-pipe.pup", S_IFLNK},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = PathOf(c.Name);
        const auto failure = SaveBoardFile(path, LevelBoard(1));
        EXPECT_EQ(failure, QStringLiteral("The board could not be saved to \"%1\": it is not "
                                          "an ordinary file.")
                               .arg(path));
        struct stat status {};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, c.Kind);
    }
    struct stat status {};
    ASSERT_EQ(stat(pipe.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    close(listener);

    WriteAll(PathOf("old.pup"), QByteArray(1000, 'o'));
    ASSERT_TRUE(QFile::link(PathOf("old.pup"), PathOf("to-old.pup")));
    EXPECT_FALSE(SaveBoardFile(PathOf("to-old.pup"), LevelBoard(1)));
    EXPECT_EQ(QFileInfo(PathOf("to-old.pup")).symLinkTarget(), PathOf("old.pup"));
    EXPECT_EQ(ReadAll(PathOf("old.pup")).size(), static_cast<qsizetype>(BoardFileSize));
}

// The file system refuses the bytes half-way: the old file must survive
// whole, which is the point of writing beside it first. The test process is
// set up as the game's is, so the limit's signal does not end it.
TEST_F(BoardFileIoTest, ASaveCutShortByTheFileSystemKeepsTheOldFile)
{
    const QString path = PathOf("board.pup");
    const QByteArray old(1000, 'o');
    WriteAll(path, old);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const auto failure = SaveBoardFile(path, LevelBoard(1));
    setrlimit(RLIMIT_FSIZE, &saved);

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
