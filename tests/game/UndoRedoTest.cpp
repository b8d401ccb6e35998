// Undo, redo and restart on the game state: which moves count, what each
// step puts on the board, and when the history starts afresh.
#include "BoardText.h"
#include "game/Game.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo {
namespace {

double CentreX(int col) { return 29.0 * col - 116 + 14; }
double CentreY(int row) { return 29.0 * row - 160 + 14; }

// A cross of two lines of five; level 16 never counts it as solved.
Board Cross()
{
    Board board = test::Cleared();
    test::Place(board, 8, 8, {"**G**", "**Y**", "RGBYP", "**R**", "**P**"});
    return board;
}

// The red at the row's left end jumps it to the right; the green at the
// column's top jumps it downwards. Either can follow the other.
constexpr Jump RedRight{10, 8, 10, 13};
constexpr Jump GreenDown{8, 10, 13, 10};

struct Play {
    Game game;

    explicit Play(const Board &start)
    {
        game.LevelNo = game.LevelType = 16;
        game.cubea = start;
        game.StartBoard = start;
    }

    MoveOutcome Press(int row, int col) { return game.MouseDown(CentreX(col), CentreY(row)).Move; }
    MoveOutcome Move(const Jump &jump)
    {
        Press(jump.FromRow, jump.FromCol);
        return Press(jump.ToRow, jump.ToCol);
    }
};

Board After(Board board, const std::vector<Jump> &moves)
{
    for (const Jump &move : moves) {
        board[move.ToRow][move.ToCol] = board[move.FromRow][move.FromCol];
        board[move.FromRow][move.FromCol] = EmptyCell;
    }
    return board;
}

enum class Step { RedRight, GreenDown, Undo, Redo, Restart };

TEST(UndoRedo, SequencesLeaveTheBoardOfTheMovesStillMade)
{
    struct Case {
        const char *what;
        std::vector<Step> steps;
        std::vector<Jump> onBoard; // the moves the board shows in the end
        MoveOutcome last;          // what the last undo or redo did
    };
    using S = Step;
    const Case cases[] = {
        {"a move taken back", {S::RedRight, S::Undo}, {}, MoveOutcome::Moved},
        {"a move made again", {S::RedRight, S::Undo, S::Redo}, {RedRight}, MoveOutcome::Moved},
        {"undo past the start does nothing", {S::RedRight, S::Undo, S::Undo}, {}, MoveOutcome::Refused},
        {"redo past the end does nothing", {S::RedRight, S::Undo, S::Redo, S::Redo}, {RedRight},
         MoveOutcome::Refused},
        {"nothing to undo at the start", {S::Undo}, {}, MoveOutcome::Refused},
        {"a new move after an undo ends the redo", {S::RedRight, S::Undo, S::GreenDown, S::Redo},
         {GreenDown}, MoveOutcome::Refused},
        {"two moves undone newest first", {S::RedRight, S::GreenDown, S::Undo}, {RedRight},
         MoveOutcome::Moved},
        {"two undone, both redone", {S::RedRight, S::GreenDown, S::Undo, S::Undo, S::Redo, S::Redo},
         {RedRight, GreenDown}, MoveOutcome::Moved},
        {"restart, then every move redone", {S::RedRight, S::GreenDown, S::Restart, S::Redo, S::Redo},
         {RedRight, GreenDown}, MoveOutcome::Moved},
        {"restart leaves nothing to undo", {S::RedRight, S::Restart, S::Undo}, {}, MoveOutcome::Refused},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Play play(Cross());
        MoveOutcome last = MoveOutcome::Refused;
        for (const Step step : c.steps) {
            switch (step) {
            case S::RedRight: ASSERT_EQ(play.Move(RedRight), MoveOutcome::Moved); break;
            case S::GreenDown: ASSERT_EQ(play.Move(GreenDown), MoveOutcome::Moved); break;
            case S::Undo: last = play.game.UndoMove(); break;
            case S::Redo: last = play.game.RedoMove(); break;
            case S::Restart: play.game.RestartDeal(); break;
            }
        }
        EXPECT_EQ(test::Text(play.game.cubea), test::Text(After(Cross(), c.onBoard)));
        EXPECT_EQ(last, c.last);
    }
}

// Afterwards the selection and target name the jump just made, as after a
// move by mouse; a refused undo changes no field.
TEST(UndoRedo, SelectionFollowsTheJumpMade)
{
    Play play(Cross());
    ASSERT_EQ(play.Move(RedRight), MoveOutcome::Moved);
    ASSERT_EQ(play.game.UndoMove(), MoveOutcome::Moved);
    EXPECT_EQ((Jump{play.game.SelRow, play.game.SelCol, play.game.TargetRow, play.game.TargetCol}),
              RedRight.Reversed());
    ASSERT_EQ(play.game.RedoMove(), MoveOutcome::Moved);
    EXPECT_EQ((Jump{play.game.SelRow, play.game.SelCol, play.game.TargetRow, play.game.TargetCol}),
              RedRight);

    play.Press(11, 10); // select the red below the row
    ASSERT_EQ(play.game.UndoMove(), MoveOutcome::Moved);
    ASSERT_EQ(play.game.UndoMove(), MoveOutcome::Refused);
    EXPECT_EQ((Jump{play.game.SelRow, play.game.SelCol, play.game.TargetRow, play.game.TargetCol}),
              RedRight.Reversed());
}

// Only moves that happened count: a refused jump, a jump the connectivity
// rule takes back, and a jump of the empty cell a cube has just left change
// nothing, so there is nothing for them to undo.
TEST(UndoRedo, OnlyMovesThatHappenedAreRecorded)
{
    Board start = test::Cleared();
    test::Place(start, 10, 8, {"RGB", "Y**"});
    Play play(start);
    play.Press(10, 8);
    EXPECT_EQ(play.Press(10, 7), MoveOutcome::Refused); // a neighbour
    EXPECT_EQ(play.Press(10, 11), MoveOutcome::TakenBack); // leaves the yellow alone
    const Jump blueLeft{10, 10, 10, 7};
    ASSERT_EQ(play.Move(blueLeft), MoveOutcome::Moved);
    const Board moved = play.game.cubea;
    // The selection is the empty cell the blue left: jumping it changes nothing.
    EXPECT_EQ(play.Press(10, 6), MoveOutcome::Moved);
    EXPECT_EQ(play.game.cubea, moved);
    EXPECT_EQ(play.game.History.Size(), 1u);
    EXPECT_EQ(play.game.UndoMove(), MoveOutcome::Moved);
    EXPECT_EQ(test::Text(play.game.cubea), test::Text(start));
    EXPECT_EQ(play.game.UndoMove(), MoveOutcome::Refused);
}

// An undo is a jump like any other: when the board before the move was
// split (a loaded board can be), the rules refuse to go back to it.
TEST(UndoRedo, UndoObeysTheConnectivityRule)
{
    Board split = test::Cleared();
    test::Place(split, 10, 8, {"RGB*P", "**Y**"}); // the purple stands apart
    Play play(split);
    const Jump joins{10, 8, 10, 11};               // the red lands beside it
    ASSERT_EQ(play.Move(joins), MoveOutcome::Moved);
    const Board joined = play.game.cubea;

    EXPECT_EQ(play.game.UndoMove(), MoveOutcome::TakenBack);
    EXPECT_EQ(play.game.cubea, joined);
    EXPECT_EQ(play.game.History.Done(), 1u);
}

TEST(UndoRedo, LevelStartAndBoardLoadStartTheHistoryAfresh)
{
    for (const bool load : {false, true}) {
        SCOPED_TRACE(load ? "board load" : "level start");
        Play play(Cross());
        ASSERT_EQ(play.Move(RedRight), MoveOutcome::Moved);
        ASSERT_EQ(play.game.UndoMove(), MoveOutcome::Moved);
        ASSERT_EQ(play.Move(GreenDown), MoveOutcome::Moved);
        ASSERT_EQ(play.game.UndoMove(), MoveOutcome::Moved);
        if (load) {
            BoardCells cells{};
            for (auto &row : cells)
                row.fill(EmptyCell);
            cells[9][9] = Red; // row 10, column 10
            play.game.LoadBoard(cells);
        } else {
            play.game.LevelNo = 5;
            play.game.StartLevel();
        }
        const Board started = play.game.cubea;
        EXPECT_EQ(play.game.UndoMove(), MoveOutcome::Refused);
        EXPECT_EQ(play.game.RedoMove(), MoveOutcome::Refused);
        play.game.cubea[10][10] = Green;
        play.game.RestartDeal();
        EXPECT_EQ(play.game.cubea, started);
    }
}

// Once the history has room, undo and redo only move its cursor, and a move
// writes into room reserved at the start.
TEST(UndoRedo, StepsUseTheReservedRoom)
{
    MoveHistory history;
    for (std::size_t i = 0; i < MoveHistory::ReservedMoves; ++i)
        history.Record({10, 8, 10, 13});
    const Jump *first = history.LastDone() - (MoveHistory::ReservedMoves - 1);
    for (std::size_t i = 0; i < MoveHistory::ReservedMoves; ++i)
        history.StepBack();
    EXPECT_EQ(history.LastDone(), nullptr);
    EXPECT_EQ(history.NextUndone(), first);
    history.Record({1, 1, 1, 3});
    EXPECT_EQ(history.LastDone(), first) << "the list moved: it was allocated again";
    EXPECT_EQ(history.Size(), 1u);
}

} // namespace
} // namespace talvo
