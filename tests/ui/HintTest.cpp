// H on the real window: the hinted move blinks and is always one the rules
// accept, following the hints solves every level, a press cancels a hint
// still being searched, and nothing runs once a hint has been shown.
#include "ComfortFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <random>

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
        EXPECT_TRUE(window->hints().Idle());
        const QImage after = Picture();
        QTest::qWait(300);
        EXPECT_FALSE(window->hints().Last().has_value());
        EXPECT_EQ(Picture(), after);
        EXPECT_EQ(platform.Beeps, 0);
    }
}

// A board the solver cannot take (a loaded one with a cube too many) has
// no plan: the window beeps and shows nothing.
TEST_F(Hint, NoPlanBeeps)
{
    StartAt(2, 5);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("extra.pup"));
    Board board = window->game().cubea;
    board[15][20] = Red;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(BoardFileText(board)));
    file.close();
    window->LoadGameFile(path);
    ASSERT_EQ(window->game().cubea, board);
    const QImage before = Picture();

    Key(HintKey);
    EXPECT_TRUE(QTest::qWaitFor([this] { return platform.Beeps == 1; }, 10000));
    EXPECT_TRUE(window->hints().Idle());
    EXPECT_FALSE(window->hints().Last().has_value());
    EXPECT_EQ(Picture(), before);
}

} // namespace
} // namespace talvo
