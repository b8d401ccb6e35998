// Undo, redo and restart on the game state: which moves count, what each
// step puts on the board, and when the history starts afresh.
#include "support/BoardText.h"
#include "game/Game.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace talvo {
namespace {

double CentreX(int col) { return 29.0 * col - 116 + 14; }
double CentreY(int row) { return 29.0 * row - 160 + 14; }

// A cross of two lines of five; level 16 never counts it as solved.
Board Cross()
{
    Board board = ClearedBoard();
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
        ApplyJump(board, move);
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
        EXPECT_EQ(play.game.Moves(), static_cast<int>(c.onBoard.size()));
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
    Board start = ClearedBoard();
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
    EXPECT_EQ(play.game.Moves(), 1);
    EXPECT_EQ(play.game.UndoMove(), MoveOutcome::Moved);
    EXPECT_EQ(test::Text(play.game.cubea), test::Text(start));
    EXPECT_EQ(play.game.UndoMove(), MoveOutcome::Refused);
}

// Over random play on real deals, every undo and every redo is a jump the
// rules accept from the board it starts on, and it gives what the rules
// give; undoing everything shows the deal, redoing everything the end.
TEST(UndoRedo, EveryStepIsAJumpTheRulesAccept)
{
    std::mt19937 random(5);
    for (const int level : {4, 10, 16}) {
        SCOPED_TRACE(level);
        Game game;
        game.SeedDeals(static_cast<std::uint32_t>(level));
        game.LevelNo = static_cast<std::int16_t>(level);
        game.StartLevel();
        const Board deal = game.cubea;
        std::uniform_int_distribution<int> row(FirstShownRow, LastPlayableRow);
        std::uniform_int_distribution<int> col(FirstShownCol, LastShownCol);
        while (game.History.Size() < 40) {
            game.MouseDown(CentreX(col(random)), CentreY(row(random)));
            if (game.MouseDown(CentreX(col(random)), CentreY(row(random))).Move == MoveOutcome::Solved) {
                // Solved by chance: play the deal again from its start.
                game.RestartDeal();
                game.History.Clear();
            }
        }
        const Board end = game.cubea;
        // The rules, on a copy of the board before the step, for the jump the
        // step made.
        const auto checked = [&](MoveOutcome (Game::*step)()) {
            Game rules;
            rules.cubea = game.cubea;
            rules.LevelType = game.LevelType;
            const MoveOutcome outcome = (game.*step)();
            rules.SelRow = game.SelRow, rules.SelCol = game.SelCol;
            rules.TargetRow = game.TargetRow, rules.TargetCol = game.TargetCol;
            EXPECT_EQ(rules.TryMove(), outcome);
            EXPECT_EQ(rules.cubea, game.cubea);
        };
        while (game.History.Done() > 0)
            checked(&Game::UndoMove);
        EXPECT_EQ(test::Text(game.cubea), test::Text(deal));
        while (game.History.Done() < game.History.Size())
            checked(&Game::RedoMove);
        EXPECT_EQ(test::Text(game.cubea), test::Text(end));
    }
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
        history.Record({10, 8, 10, 13}, false);
    const MoveHistory::Entry *first = history.LastDone() - (MoveHistory::ReservedMoves - 1);
    for (std::size_t i = 0; i < MoveHistory::ReservedMoves; ++i)
        history.StepBack();
    EXPECT_EQ(history.LastDone(), nullptr);
    EXPECT_EQ(history.NextUndone(), first);
    history.Record({1, 1, 1, 3}, true);
    EXPECT_EQ(history.LastDone(), first) << "the list moved: it was allocated again";
    EXPECT_EQ(history.Size(), 1u);
}

} // namespace
} // namespace talvo
