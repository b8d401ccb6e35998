// H on the real window: the hinted move blinks and is always one the rules
// accept, following the hints solves every level, a press cancels a hint
// still being searched, nothing runs once a hint has been shown, and a
// board its level cannot have is answered with the reason.
#include "ComfortFixture.h"


#include <functional>
#include <random>
#include <utility>

namespace talvo {
namespace {

class Hint : public ComfortTest {
protected:
    // Presses the hinted jump and checks that the rules took it.
    void Follow(const Jump &hint)
    {
        const char code = window->game().cubea[hint.FromRow][hint.FromCol];
        ASSERT_TRUE(IsCube(code));
        PressJump(hint);
        const Board &board = window->game().cubea;
        ASSERT_EQ(board[hint.FromRow][hint.FromCol], EmptyCell) << "the hinted move was refused";
        ASSERT_EQ(board[hint.ToRow][hint.ToCol], code);
    }

    // Random moves the rules accept that do not solve the level.
    void PlayRandomly(int moves, std::mt19937 &random)
    {
        for (int made = 0; made < moves;) {
            std::uniform_int_distribution<int> row(FirstShownRow, LastPlayableRow);
            std::uniform_int_distribution<int> col(FirstShownCol, LastShownCol);
            Game trial;
            trial.cubea = window->game().cubea;
            trial.LevelType = window->game().LevelType;
            trial.SelRow = static_cast<std::int16_t>(row(random));
            trial.SelCol = static_cast<std::int16_t>(col(random));
            trial.TargetRow = static_cast<std::int16_t>(row(random));
            trial.TargetCol = static_cast<std::int16_t>(col(random));
            if (!IsCube(trial.cubea[trial.SelRow][trial.SelCol]) ||
                trial.cubea[trial.TargetRow][trial.TargetCol] != EmptyCell ||
                trial.TryMove() != MoveOutcome::Moved)
                continue;
            PressJump({trial.SelRow, trial.SelCol, trial.TargetRow, trial.TargetCol});
            ++made;
        }
    }
};

// After the first hint the plan is kept: every later hint shows at once,
// with no search, and the last one solves the level.
TEST_F(Hint, FollowingEveryHintSolvesEveryLevel)
{
    for (int level = 1; level <= LevelCount; ++level) {
        for (const std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", deal " << seed);
            StartAt(level, seed);
            Key(HintKey);
            ASSERT_TRUE(WaitForHint());
            int hints = 1;
            for (;;) {
                ASSERT_NO_FATAL_FAILURE(Follow(*window->hints().Last()));
                if (window->Solved().isVisible())
                    break;
                ASSERT_LT(++hints, 200);
                KeyNow(HintKey);
                ASSERT_TRUE(window->hints().Last().has_value()) << "hint " << hints << " was searched again";
            }
            EXPECT_EQ(platform.Beeps, 1); // the Solved window's
        }
    }
}

TEST_F(Hint, AHintIsALegalMoveAtAnyPointOfPlay)
{
    std::mt19937 random(12);
    for (const int level : {6, 11, 16}) {
        for (const int moves : {3, 12}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " after " << moves << " moves");
            StartAt(level, static_cast<std::uint32_t>(moves));
            PlayRandomly(moves, random);
            Key(HintKey);
            ASSERT_TRUE(WaitForHint());
            EXPECT_EQ(window->hints().PlannedMove(), window->hints().Last());
            Follow(*window->hints().Last());
            EXPECT_NE(window->hints().PlannedMove(), window->hints().Last());
        }
    }
}

// The blink paints only the two cells of the move, changes no field, and
// ends with the picture exactly as it was, on the screen too, and nothing
// left running.
TEST_F(Hint, TheBlinkShowsTheMoveThenRestoresEveryPixel)
{
    StartAt(5, 3);
    Press(8, 9); // an invisible selection, which the hint must keep
    const QImage before = Picture();
    const Game &game = window->game();
    const Board board = game.cubea;
    const Jump selection{game.SelRow, game.SelCol, game.TargetRow, game.TargetCol};

    Key(HintKey);
    ASSERT_TRUE(WaitForHint());
    const Jump hint = *window->hints().Last();
    const QImage shown = Picture();
    EXPECT_NE(shown.pixel(CellCentre(hint.FromRow, hint.FromCol)),
              before.pixel(CellCentre(hint.FromRow, hint.FromCol)));
    EXPECT_EQ(shown.pixel(CellCentre(hint.ToRow, hint.ToCol)),
              CentreColourOf(board[hint.FromRow][hint.FromCol]));
    EXPECT_EQ(DifferencesOutside(before, shown, CellPixels(hint.FromRow, hint.FromCol),
                                 CellPixels(hint.ToRow, hint.ToCol)),
              0);
    EXPECT_EQ(game.cubea, board);
    Settle();
    EXPECT_EQ(OnScreen(), PictureInView()) << "the blink's move is not on the screen";

    EXPECT_TRUE(QTest::qWaitFor([this] { return window->hints().Idle(); }, 3000));
    Settle();
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(OnScreen(), PictureInView()) << "the board as it was is not on the screen";
    EXPECT_EQ(game.cubea, board);
    EXPECT_EQ((Jump{game.SelRow, game.SelCol, game.TargetRow, game.TargetCol}), selection);
    EXPECT_EQ(platform.Beeps, 0);
}

// A press while the blink shows the move puts the picture back first.
TEST_F(Hint, APressDuringTheBlinkRestoresThePicture)
{
    StartAt(5, 3);
    const QImage before = Picture();
    Key(HintKey);
    ASSERT_TRUE(WaitForHint());
    ASSERT_NE(Picture(), before);
    Settle();
    ASSERT_EQ(OnScreen(), PictureInView()) << "the blink's move is not on the screen";
    Press(20, 20); // a row where presses do nothing
    EXPECT_TRUE(window->hints().Idle());
    EXPECT_EQ(Picture(), before);
    EXPECT_EQ(OnScreen(), PictureInView());
}

// The press comes before the search's answer can be handed over, however
// fast the search is: the answer is dropped and the thread is gone.
TEST_F(Hint, APressOrAMoveWhileTheHintIsSearchedCancelsIt)
{
    const std::vector<Jump> solution = SolutionOf(16, 0);
    const std::function<void()> interruptions[] = {
        [this] { Press(20, 20); },
        [&] { PressJump(solution[0]); },
        [this] { Key(RestartKey); },
    };
    for (const auto &interrupt : interruptions) {
        StartAt(16, 0);
        KeyNow(HintKey);
        EXPECT_FALSE(window->hints().Idle());
        interrupt();
        EXPECT_TRUE(QTest::qWaitFor([this] { return window->hints().Idle(); }, 5000));
        const QImage after = Picture();
        QTest::qWait(300);
        EXPECT_FALSE(window->hints().Last().has_value());
        EXPECT_EQ(Picture(), after);
        EXPECT_EQ(platform.Beeps, 0);
    }
}

// A loaded board that its level cannot have has no plan: the window says
// why in the solver's words, and shows no hint and beeps not.
TEST_F(Hint, NoPlanForABoardTheLevelCannotHaveSaysWhy)
{
    const auto firstCube = [](const Board &board) {
        for (int r = FirstShownRow; r <= LastPlayableRow; ++r)
            for (int c = FirstShownCol; c <= LastShownCol; ++c)
                if (IsCube(board[r][c]))
                    return std::pair{r, c};
        return std::pair{0, 0};
    };
    const auto moveFirstCubeTo = [&](Board &board, int row, int col) {
        const auto [r, c] = firstCube(board);
        std::swap(board[r][c], board[row][col]);
    };
    const struct {
        const char *What;
        std::function<void(Board &)> Change;
        const char *Why;
    } cases[] = {
        {"a cube too many", [](Board &b) { b[15][20] = Red; }, "the board holds 3 red cubes; level 2 needs 2"},
        {"a colour not of the level", [&](Board &b) { b[firstCube(b).first][firstCube(b).second] = Yellow; },
         "holds a code that is neither an empty cell (*) nor a colour of level 2"},
        {"a cube above the playable rows", [&](Board &b) { moveFirstCubeTo(b, 4, 10); },
         "row 4, column 10 holds a cube where no click reaches"},
        {"two groups", [&](Board &b) { moveFirstCubeTo(b, 5, 4); }, "the cubes do not form one group"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        StartAt(2, 5);
        Board board = window->game().cubea;
        c.Change(board);
        ASSERT_NO_FATAL_FAILURE(LoadThroughFile(board));
        const QImage before = Picture();

        Key(HintKey);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.Shown.empty(); }, 10000));
        const QString text = messages.Shown.back().Text;
        EXPECT_TRUE(text.contains(QLatin1String(c.Why))) << text.toStdString();
        EXPECT_EQ(platform.Beeps, 0);
        EXPECT_TRUE(window->hints().Idle());
        EXPECT_FALSE(window->hints().Last().has_value());
        EXPECT_EQ(Picture(), before);
    }
}

} // namespace
} // namespace talvo
