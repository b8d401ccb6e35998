// The board by keyboard on the real window: the arrow keys move a cursor
// drawn over the board, Space and Enter press its cell as the mouse does, and
// once the cursor is hidden the screen shows the painters' picture exactly.
#include "ComfortFixture.h"

#include "game/BoardFile.h"
#include "game/Jump.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace talvo {
namespace {

const QKeySequence UpKey(Qt::Key_Up);
const QKeySequence DownKey(Qt::Key_Down);
const QKeySequence LeftKey(Qt::Key_Left);
const QKeySequence RightKey(Qt::Key_Right);
const QKeySequence SpaceKey(Qt::Key_Space);
const QKeySequence EnterKey(Qt::Key_Return);

// A point on the line between two columns, where a press hits no cell.
const QPoint DeadSpot(174, 300);

class KeyboardPlay : public ComfortTest {
protected:
    // Walks the cursor to a cell with the arrow keys; the first arrow key
    // of all only shows it, where it stands.
    void CursorTo(BoardCell cell)
    {
        if (!shown) {
            Key(UpKey);
            shown = true;
        }
        for (; cursor.Row < cell.Row; ++cursor.Row)
            KeyNow(DownKey);
        for (; cursor.Row > cell.Row; --cursor.Row)
            KeyNow(UpKey);
        for (; cursor.Col < cell.Col; ++cursor.Col)
            KeyNow(RightKey);
        for (; cursor.Col > cell.Col; --cursor.Col)
            KeyNow(LeftKey);
        Settle();
    }

    void PressByKey(BoardCell cell, const QKeySequence &press)
    {
        CursorTo(cell);
        Key(press);
    }

    void JumpByKeys(const Jump &jump)
    {
        PressByKey({jump.FromRow, jump.FromCol}, SpaceKey);
        PressByKey({jump.ToRow, jump.ToCol}, EnterKey);
    }

    // The pixels the cursor may take: a cell's own, without its far edge.
    QRect CursorPixels(BoardCell cell) const
    {
        return QRect(29 * cell.Col - 116, 29 * cell.Row - 160, 29, 29) &
               window->centralWidget()->rect();
    }

    BoardCell cursor{10, 12};
    bool shown = false;
    std::optional<BoardCell> marked;
};

TEST_F(KeyboardPlay, KeysAlonePlayALevelThreeDealToTheSolvedWindow)
{
    StartAt(3, 7);
    const std::vector<Jump> moves = SolutionOf(3, 7);
    ASSERT_FALSE(moves.empty());
    for (const Jump &jump : moves) {
        ASSERT_FALSE(window->Solved().isVisible());
        const char code = window->game().cubea[jump.FromRow][jump.FromCol];
        JumpByKeys(jump);
        ASSERT_EQ(window->game().cubea[jump.ToRow][jump.ToCol], code)
            << "(" << jump.FromRow << ", " << jump.FromCol << ") -> (" << jump.ToRow << ", "
            << jump.ToCol << ") was not made";
    }
    EXPECT_TRUE(window->Solved().isVisible());
    EXPECT_TRUE(window->game().CheckSolved());
    EXPECT_EQ(window->game().History.Size(), moves.size());
}

// Wherever the cursor ends up and whatever was done with it shown, the
// screen differs from the painters' picture only inside the cursor's cell,
// and a mouse press puts the picture back exactly.
TEST_F(KeyboardPlay, TheCursorLeavesNoPixelOutsideItsCell)
{
    // Each case leaves `cursor` on the cell where the cursor should be,
    // and `marked` on the cube selected by key, if it still is.
    struct Case {
        const char *Name;
        std::function<void()> Do;
    };
    // Past the edge: the cursor stops on it.
    const auto arrows = [this](const QKeySequence &arrow, int times, BoardCell edge) {
        return [this, arrow, times, edge] {
            CursorTo(cursor);
            for (int i = 0; i < times; ++i)
                Key(arrow);
            cursor = edge;
        };
    };
    const Jump first = SolutionOf(5, 3).front();
    const Case cases[] = {
        {"top edge", arrows(UpKey, 7, {5, 12})},
        {"bottom edge", arrows(DownKey, 7, {15, 12})},
        {"left edge", arrows(LeftKey, 10, {10, 4})},
        {"right edge", arrows(RightKey, 10, {10, 20})},
        {"undo", [this, first] {
             JumpByKeys(first);
             Key(UndoKey);
             ASSERT_NE(window->game().cubea[first.FromRow][first.FromCol], EmptyCell);
         }},
        {"redo and restart", [this, first] {
             JumpByKeys(first);
             Key(UndoKey);
             Key(RedoKey);
             Key(RestartKey);
             ASSERT_EQ(window->game().History.Done(), 0u);
             // The cube is back where Space selected it, and still selected.
             marked = BoardCell{first.FromRow, first.FromCol};
         }},
        {"a move while the hint blinks", [this] {
             Key(HintKey);
             ASSERT_TRUE(WaitForHint());
             const Jump hint = *window->hints().Last();
             CursorTo({hint.FromRow, hint.FromCol});
             // The plan is kept: H blinks its move again at once, and the
             // press comes before any event can end the blink.
             KeyNow(HintKey);
             ASSERT_FALSE(window->hints().Idle());
             KeyNow(SpaceKey);
             PressByKey({hint.ToRow, hint.ToCol}, EnterKey);
             ASSERT_EQ(window->game().cubea[hint.FromRow][hint.FromCol], EmptyCell);
             ASSERT_TRUE(window->hints().Idle());
         }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.Name);
        StartAt(5, 3);
        cursor = {10, 12};
        shown = false;
        marked.reset();
        ASSERT_NO_FATAL_FAILURE(test.Do());
        const QImage screen = OnScreen();
        EXPECT_NE(screen, PictureInView()) << "no cursor on the screen";
        EXPECT_EQ(DifferencesOutside(screen, PictureInView(), CursorPixels(cursor),
                                     marked ? CursorPixels(*marked) : QRect()),
                  0);
        if (marked) {
            const QPoint middle = CellCentre(marked->Row, marked->Col);
            EXPECT_NE(screen.pixel(middle), PictureInView().pixel(middle)) << "no mark";
        }

        PressAt(DeadSpot);
        EXPECT_EQ(OnScreen(), PictureInView());
    }
}

TEST_F(KeyboardPlay, NoKeyButAnArrowShowsTheCursor)
{
    const QImage start = OnScreen();
    const Board board = window->game().cubea;
    for (const QKeySequence &press : {SpaceKey, EnterKey})
        Key(press);
    EXPECT_EQ(OnScreen(), start);
    EXPECT_EQ(window->game().cubea, board);

    // Shown, then hidden by a mouse press: Space is dead again, and the
    // next arrow key shows the cursor where it stood, without moving it.
    Key(RightKey);
    Key(RightKey);
    PressAt(DeadSpot);
    Key(SpaceKey);
    EXPECT_EQ(OnScreen(), PictureInView());
    Key(DownKey);
    EXPECT_NE(OnScreen(), PictureInView());
    EXPECT_EQ(DifferencesOutside(OnScreen(), PictureInView(), CursorPixels({10, 13}), QRect()), 0);
}

// A cube selected from the keyboard shows a mark in its middle while the
// cursor goes elsewhere; the mark goes when the cube moves away.
TEST_F(KeyboardPlay, ACubeSelectedByKeyIsMarked)
{
    const auto middleDiffers = [this](BoardCell cell) {
        const QPoint middle = CellCentre(cell.Row, cell.Col);
        return OnScreen().pixel(middle) != PictureInView().pixel(middle);
    };
    PressByKey({11, 9}, SpaceKey);
    EXPECT_TRUE(middleDiffers({11, 9}));
    CursorTo({11, 11});
    EXPECT_TRUE(middleDiffers({11, 9}));
    // A mouse press on a cube selects it unmarked, and hides the cursor.
    Press(11, 10);
    shown = false;
    EXPECT_EQ(OnScreen(), PictureInView());

    PressByKey({11, 9}, SpaceKey);
    PressByKey({11, 11}, EnterKey); // the level's solving move
    EXPECT_TRUE(window->Solved().isVisible());
    EXPECT_FALSE(middleDiffers({11, 9}));
}

const QKeySequence MakeHintKey(Qt::SHIFT | Qt::Key_H);

TEST_F(KeyboardPlay, ShiftHMakesTheHintedMoveAndUndoTakesItBack)
{
    StartAt(5, 3);
    const Board dealt = window->game().cubea;
    Key(MakeHintKey);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->game().History.Done() == 1; }, 15000));
    Settle();
    const Jump made = window->game().History.LastDone()->Move;
    EXPECT_EQ(window->game().cubea[made.FromRow][made.FromCol], EmptyCell);
    EXPECT_TRUE(ShowsBoard(Picture(), window->game().cubea));
    EXPECT_EQ(OnScreen(), PictureInView());

    Key(UndoKey);
    EXPECT_EQ(window->game().cubea, dealt);
    // The plan is kept: the same move again, at once.
    KeyNow(MakeHintKey);
    ASSERT_EQ(window->game().History.Done(), 1u);
    EXPECT_EQ(window->game().History.LastDone()->Move, made);
    EXPECT_EQ(platform.Beeps, 0);
}

// A board its level cannot have: Shift+H says why, as H does, and moves
// nothing.
TEST_F(KeyboardPlay, ShiftHMovesNothingWhenThereIsNoHint)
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

    Key(MakeHintKey);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.Shown.empty(); }, 10000));
    EXPECT_TRUE(messages.Shown.back().Text.startsWith(QStringLiteral("There is no hint for this board: ")));
    EXPECT_EQ(platform.Beeps, 0);
    EXPECT_TRUE(window->hints().Idle());
    EXPECT_EQ(window->game().cubea, board);
    EXPECT_EQ(window->game().History.Size(), 0u);
}

} // namespace
} // namespace talvo
