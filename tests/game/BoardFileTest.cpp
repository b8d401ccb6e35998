// The board file's bytes: what a save writes and what a load makes of any file.
#include "game/BoardFile.h"
#include "game/Game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvo {
namespace {

using namespace std::string_literals;

// Two bytes, so a line of twenty codes takes 22 bytes in the file, and row r starts at byte (r -
// 1) * 22.
const std::string Crlf = "\r\n";

// Twenty lines, one per row, each the given text followed by the line end.
std::string Lines(const std::vector<std::string> &rows, const std::string &end = Crlf)
{
    std::string text;
    for (const std::string &row : rows)
        text += row + end;
    return text;
}

// The count drops below twenty where a test needs a file cut short or joins blocks that end their
// lines differently.
std::vector<std::string> Filled(const std::string &row, int count = BoardFileLines)
{
    return std::vector<std::string>(static_cast<std::size_t>(count), row);
}

// Parentheses pick the constructor that repeats one character; braces would make a two-character
// string.
const std::string Blank(BoardFileColumns, PadCell);

// Strings let a row be compared with the text that was fed in, and a failed comparison prints
// readable rows.
std::vector<std::string> RowsOf(const BoardCells &cells)
{
    std::vector<std::string> rows;
    for (const auto &row : cells)
        rows.emplace_back(row.begin(), row.end());
    return rows;
}

// A board that uses every playing cell, the corners the painters never show
// included, with codes beyond the six the game places.
Board MixedBoard()
{
    Game game;
    game.LevelNo = 3;
    game.StartLevel();
    // The codes most likely to be lost on the way: a zero byte, which would end a C string, and
    // 0xE9, which is negative where char is signed. Three of them sit in corners, so an error at
    // the first or last row or column shows too.
    game.cubea[1][1] = 'r';
    game.cubea[1][20] = '!';
    game.cubea[20][1] = '\0';
    game.cubea[20][20] = '\xE9';
    game.cubea[4][3] = ' ';
    return game.cubea;
}

TEST(BoardFileWrite, WritesTwentyLinesOfTwentyCodesEachEndedByCrLf)
{
    Game game;
    game.ClearBoard();
    // Row 2, column 4 is the fourth code of the second line, byte 22 + 3 = 25 of the text.
    game.cubea[2][4] = Red;
    const std::string text = BoardFileText(game.cubea);

    ASSERT_EQ(text.size(), BoardFileSize);
    // Written out as 20 * (20 + 2), so a change to the constant alone cannot alter the file's size
    // unnoticed.
    EXPECT_EQ(text.size(), 440u);
    EXPECT_EQ(text.substr(0, 22), std::string(20, '*') + Crlf);
    EXPECT_EQ(text.substr(22, 22), "***R****************" + Crlf);
    EXPECT_EQ(text.substr(text.size() - 2), Crlf);
}

TEST(BoardFileWrite, WritesEveryCellAsItStands)
{
    const Board board = MixedBoard();
    const std::string text = BoardFileText(board);
    ASSERT_EQ(text.size(), BoardFileSize);
    for (int r = FirstCell; r <= LastCell; ++r) {
        // Board rows and columns count from 1 and the text from 0: row 20 starts at byte 19 * 22 =
        // 418, and column c is line[c - 1].
        const std::string line = text.substr((r - 1) * 22, 22);
        for (int c = FirstCell; c <= LastCell; ++c)
            EXPECT_EQ(line[c - 1], board[r][c]) << "row " << r << " column " << c;
        EXPECT_EQ(line.substr(20), Crlf) << "row " << r;
    }
}

TEST(BoardFileRoundTrip, ReadingWhatWasWrittenGivesTheSameBoard)
{
    const Board board = MixedBoard();
    const BoardFileRead read = ReadBoardFile(BoardFileText(board));
    ASSERT_TRUE(read.Cells) << English(read.Reason);
    EXPECT_TRUE(read.Reason.Empty());

    // The file holds no ring, so the ring here keeps its initial value. The comparison below
    // covers the whole board and needs the dealt board's ring to hold that value too.
    Board loaded{};
    PlaceBoardCells(*read.Cells, loaded);
    EXPECT_EQ(loaded, board);
}

TEST(BoardFilePlace, ReplacesThePlayingCellsAndKeepsTheRing)
{
    BoardCells cells;
    for (auto &row : cells)
        row.fill(Blue);
    Board cubea{};
    PlaceBoardCells(cells, cubea);
    for (int r = 0; r < GridSize; ++r)
        for (int c = 0; c < GridSize; ++c) {
            const bool ring = r == 0 || c == 0 || r == GridSize - 1 || c == GridSize - 1;
            EXPECT_EQ(cubea[r][c], ring ? OutsideCell : Blue) << r << "," << c;
        }
}

struct ReadCase {
    const char *Name;
    // A std::string rather than a C string, because one case has a zero byte in the middle.
    std::string Bytes;
    std::vector<std::string> Rows; // the twenty rows the read must give
};

// Takes the rows by value, so the caller's list stays as it was and calls can be nested. The index
// counts from 0: 19 is the twentieth line.
std::vector<std::string> With(std::vector<std::string> rows, std::size_t index,
                              const std::string &row)
{
    rows[index] = row;
    return rows;
}

const std::string Stars(20, '*');
const std::string Reds(20, 'R');

// Keep this table below Blank, Stars and Reds: globals of one file are built from top to bottom,
// and the rows copy those strings. In the CR CR case the second CR ends an empty line, so row 1 is
// blank; the CR after LF does the same for row 3, and sixteen more lines make twenty. The row of
// odd characters is exactly twenty bytes long, so nothing in it is padded or cut.
const ReadCase ReadCases[] = {
    {"a written board", Lines(Filled(Stars)), Filled(Stars)},
    {"an empty line gives twenty spaces", Lines(With(Filled(Stars), 3, "")),
     With(Filled(Stars), 3, Blank)},
    {"a line of five fills five cells and pads the rest",
     Lines(With(Filled(Stars), 0, "RGBYP")),
     With(Filled(Stars), 0, "RGBYP" + std::string(15, PadCell))},
    {"characters after the twentieth are ignored",
     Lines(With(Filled(Stars), 5, Reds + "GGGGGGGGGG")), With(Filled(Stars), 5, Reds)},
    {"lines after the twentieth are not read", Lines(Filled(Stars)) + Lines(Filled(Reds, 3)),
     Filled(Stars)},
    {"a last line without a line end is read in full",
     Lines(Filled(Stars, 19)) + "RRRRR",
     With(Filled(Stars), 19, "RRRRR" + std::string(15, PadCell))},
    {"lower-case and other characters are stored as they are",
     Lines(With(Filled(Stars), 7, "rgb! \t\x01\x7F\xE9\xFFxyz0123"s + '\0' + "-~")),
     With(Filled(Stars), 7, "rgb! \t\x01\x7F\xE9\xFFxyz0123"s + '\0' + "-~")},
    {"a lone LF ends a line", Lines(Filled(Reds), "\n"), Filled(Reds)},
    {"a lone CR ends a line", Lines(Filled(Reds), "\r"), Filled(Reds)},
    {"CR CR and LF CR are two line ends each",
     Reds + "\r\r" + Reds + "\n\r" + Lines(Filled(Reds, 16)),
     With(With(Filled(Reds), 1, Blank), 3, Blank)},
    {"line ends of all three kinds mixed",
     Lines(Filled(Reds, 7)) + Lines(Filled(Stars, 7), "\n") + Lines(Filled(Reds, 6), "\r"),
     [] {
         auto rows = Filled(Reds);
         // Seven CRLF lines come first, so the seven LF lines are rows 7 to 13 counted from 0.
         for (std::size_t i = 7; i < 14; ++i)
             rows[i] = Stars;
         return rows;
     }()},
    {"twenty empty lines are a board of spaces", Lines(Filled("")), Filled(Blank)},
};

TEST(BoardFileRead, ReadsEveryLineAsTheRowItHolds)
{
    for (const ReadCase &test : ReadCases) {
        SCOPED_TRACE(test.Name);
        const BoardFileRead read = ReadBoardFile(test.Bytes);
        ASSERT_TRUE(read.Cells) << English(read.Reason);
        EXPECT_TRUE(read.Reason.Empty());
        EXPECT_EQ(RowsOf(*read.Cells), test.Rows);
    }
}

// A file streamed through a buffer splits anywhere, also between the CR and
// the LF of one line end; the board must not depend on where.
TEST(BoardFileRead, GivesTheSameBoardWhereverTheBytesAreSplit)
{
    for (const ReadCase &test : ReadCases) {
        SCOPED_TRACE(test.Name);
        const BoardFileRead whole = ReadBoardFile(test.Bytes);
        ASSERT_TRUE(whole.Cells);
        const std::string_view bytes = test.Bytes;
        // Pieces of 1 split each CRLF. A first piece of 21 holds twenty codes and the CR, leaving
        // the LF for the next one; 22 ends with a full line, and 23 drifts one byte further each
        // time.
        for (std::size_t piece : {1u, 2u, 3u, 21u, 22u, 23u}) {
            BoardFileReader reader;
            // Feed does all the work in the condition, and its false ends the loop once the board
            // is complete. substr shortens the last piece by itself.
            for (std::size_t at = 0; at < bytes.size() && reader.Feed(bytes.substr(at, piece));
                 at += piece) {
            }
            const BoardFileRead read = reader.Finish();
            ASSERT_TRUE(read.Cells) << "pieces of " << piece;
            EXPECT_EQ(*read.Cells, *whole.Cells) << "pieces of " << piece;
        }
    }
}

TEST(BoardFileRead, WantsNoMoreBytesOnceTheTwentiethLineIsComplete)
{
    BoardFileReader reader;
    EXPECT_TRUE(reader.Feed(Lines(Filled(Reds, 19))));
    // Twenty codes do not complete the line, as more characters to ignore may follow; only the CR
    // below does.
    EXPECT_TRUE(reader.Feed(Reds));
    EXPECT_FALSE(reader.Feed("\r"));
    // The LF belonging to that CR and a further line arrive late, and must neither reopen the
    // reader nor change a row.
    EXPECT_FALSE(reader.Feed("\n" + Stars + Crlf));
    const BoardFileRead read = reader.Finish();
    ASSERT_TRUE(read.Cells);
    EXPECT_EQ(RowsOf(*read.Cells), Filled(Reds));
}

TEST(BoardFileRead, KeepsOnlyTheCellsOfAnEndlessLine)
{
    const std::string piece(1 << 16, 'G');
    BoardFileReader reader;
    // 256 pieces of 65,536 bytes make a single line of 16 MiB, and the reader must still ask for
    // more after each piece.
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(reader.Feed(piece));
    EXPECT_EQ(English(reader.Finish().Reason),
              "the file ends after 1 of the 20 lines of a board");

    // Finish has only reported on the state so far, so feeding can go on: this CRLF ends the long
    // line, and nineteen more complete the board.
    reader.Feed(Crlf + Lines(Filled(Stars, 19)));
    const BoardFileRead read = reader.Finish();
    ASSERT_TRUE(read.Cells);
    EXPECT_EQ(RowsOf(*read.Cells), With(Filled(Stars), 0, std::string(20, 'G')));
}

TEST(BoardFileRead, RejectsAFileOfFewerThanTwentyLines)
{
    // An unended last line counts if it has characters: eighteen lines and Stars make 19. A
    // hundred codes without a line end are one line, not five rows of twenty.
    const struct {
        std::string Bytes;
        std::string Reason;
    } cases[] = {
        {"", "the file is empty"},
        {Crlf, "the file ends after 1 of the 20 lines of a board"},
        {Lines(Filled(Stars, 19)), "the file ends after 19 of the 20 lines of a board"},
        {Lines(Filled(Stars, 19), "\n"), "the file ends after 19 of the 20 lines of a board"},
        {Lines(Filled(Stars, 18)) + Stars, "the file ends after 19 of the 20 lines of a board"},
        {std::string(100, 'R'), "the file ends after 1 of the 20 lines of a board"},
    };
    for (const auto &test : cases) {
        // Printed with escapes, so line ends show in the trace, and cut to 30 bytes to keep it
        // short.
        SCOPED_TRACE(testing::PrintToString(test.Bytes.substr(0, 30)));
        const BoardFileRead read = ReadBoardFile(test.Bytes);
        EXPECT_FALSE(read.Cells);
        EXPECT_EQ(English(read.Reason), test.Reason);
    }
}

} // namespace
} // namespace talvo
