// A board file named on the command line by bytes that are not UTF-8 is
// found and loaded: its name reaches the file system as it was given.
#include "ComfortFixture.h"

#include "game/BoardFile.h"
#include "ui/GameCommandLine.h"
#include "ui/NativeArgument.h"

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <vector>

namespace talvo {
namespace {

TEST_F(ComfortTest, AFileNameThatIsNotUtf8LoadsFromTheCommandLine)
{
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.path()) + "/bad\xff\xfe.pup";
    Board board = window->game().cubea;
    board[12][12] = board[12][12] == EmptyCell ? 'R' : EmptyCell;
    std::ofstream(name.toStdString(), std::ios::binary) << BoardFileText(board);

    std::vector<QByteArray> bytes = {"talvo", "--level", "1", name};
    std::vector<const char *> argv;
    QStringList arguments;
    for (const QByteArray &argument : bytes) {
        argv.push_back(argument.constData());
        arguments.push_back(QFile::decodeName(argument));
    }
    const CommandLineRequest request = ReadCommandLine(arguments);
    ASSERT_EQ(request.Do, CommandLineRequest::Action::Play);

    const QByteArray path =
        NativeArgument(request.BoardPath, static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(path, name);
    window->LoadGameFile(path);
    EXPECT_TRUE(messages.Shown.empty()) << messages.Shown[0].Text.toStdString();
    EXPECT_EQ(window->game().cubea, board);
}

// The file is the last argument that reads as it does; an argument that
// reads as it does is not always the same bytes.
TEST(NativeArgument, TakesTheLastArgumentThatReadsTheSame)
{
    const char *argv[] = {"talvo", "b\xff.pup", "--", "b\xfe.pup"};
    EXPECT_EQ(NativeArgument(QFile::decodeName("b\xfe.pup"), 4, argv), "b\xfe.pup");
    EXPECT_EQ(NativeArgument(QStringLiteral("--"), 4, argv), "--");
    // Not among the arguments (the program's own name is not one): its
    // own encoding.
    EXPECT_EQ(NativeArgument(QStringLiteral("talvo"), 4, argv), "talvo");
    EXPECT_EQ(NativeArgument(QString::fromUtf8("\xc3\xa4.pup"), 4, argv), "\xc3\xa4.pup");
}

} // namespace
} // namespace talvo
