// The main window: start-up, the menu, presses, the painting of each move
// outcome, New, and the end of the program.
#include "MainWindowFixture.h"

#include "game/Game.h"
#include "game/Random.h"
#include "render/BoardPainter.h"
#include "support/CountingRandom.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>

namespace talvo {
namespace {

TEST_F(MainWindowTest, StartsOnLevelOneAsLaidOutAndShowsItUnscaled)
{
    const Game &game = window->game();
    EXPECT_EQ(game.LevelNo, 1);
    EXPECT_EQ(game.LevelType, 1);
    EXPECT_EQ(game.SelRow, 0);
    EXPECT_EQ(game.SelCol, 0);
    EXPECT_EQ(game.cubea, LayoutBoard(1));

    // White cleared once, then level 1 painted over it.
    BoardSurface expected;
    DrawBoard(expected.canvas(), LayoutBoard(1), Geometry{});
    EXPECT_EQ(window->surface().image(), expected.image());

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "TALVO");
    EXPECT_FALSE(window->Solved().isVisible());
    EXPECT_EQ(window->Solved().Request(), LabelRequest{});
    EXPECT_EQ(platform.Beeps, 0);

    // A larger window shows the picture where it was, pixel for pixel, and
    // white beyond it.
    window->resize(700, 600);
    Settle();
    const QImage shown = BoardWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(shown.width(), BoardSurface::Width + 1);
    ASSERT_GE(shown.height(), BoardSurface::Height + 1);
    EXPECT_EQ(shown.copy(0, 0, BoardSurface::Width, BoardSurface::Height), expected.image());
    EXPECT_EQ(shown.pixel(BoardSurface::Width, 10), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(10, BoardSurface::Height), qRgb(255, 255, 255));
}

// On a screen with two device pixels to the pixel every board pixel becomes
// a 2 x 2 block of its own colour: nothing is blended into the bevels.
// The deal of every level comes from a generator seeded once, at start-up,
// with the seconds since local midnight, before any draw.
TEST(MainWindowStartUp, SeedsTheGeneratorFromTheTimeOfDayBeforeAnyDraw)
{
    FakePlatform platform;
    FakeMessageBoxes messages;
    auto random = std::make_unique<test::CountingRandom>();
    const test::CountingRandom &source = *random;

    const std::uint32_t before = SecondsSinceMidnight();
    frmTalvo window(platform, messages, std::move(random));
    const std::uint32_t after = SecondsSinceMidnight();

    ASSERT_EQ(source.Seeds().size(), 1u);
    const std::uint32_t seed = source.Seeds().front().Seed;
    // Across midnight the clock starts again from 0.
    const bool inTime =
        before <= after ? seed >= before && seed <= after : seed >= before || seed <= after;
    EXPECT_TRUE(inTime) << seed << " not in " << before << " .. " << after;
    EXPECT_EQ(source.Seeds().front().DrawsBefore, 0);
}

TEST_F(MainWindowTest, HighDpiScreenRepeatsBoardPixels)
{
    const QImage &picture = window->surface().image();
    QImage shown(picture.size() * 2, QImage::Format_RGB32);
    shown.setDevicePixelRatio(2);
    shown.fill(Qt::magenta);
    BoardWidget()->render(&shown, QPoint(), QRegion(picture.rect()));

    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                ASSERT_EQ(shown.pixel(2 * x + d.x(), 2 * y + d.y()), picture.pixel(x, y))
                    << x << ", " << y;
}

TEST_F(MainWindowTest, OpensCentredAtItsOuterSize)
{
    const QRect frame = window->frameGeometry();
    EXPECT_EQ(frame.size(), QSize(490, 445));
    const QPoint offset = frame.center() - window->screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 1);
}

TEST_F(MainWindowTest, MenuBarShowsHelpAboutQuitAndHidesTheRest)
{
    QStringList shown;
    for (QAction *action : window->menuBar()->actions()) {
        EXPECT_EQ(action->menu(), nullptr) << action->text().toStdString();
        if (action->isVisible())
            shown << action->text();
    }
    EXPECT_EQ(shown, (QStringList{"&Help", "&About", "&Quit"}));
    for (QAction *hidden : {window->loadx, window->savex, window->newx}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->text().toStdString();
        EXPECT_FALSE(hidden->isEnabled()) << hidden->text().toStdString();
    }
    EXPECT_EQ(window->loadx->text(), "&Load");
    EXPECT_EQ(window->savex->text(), "&Save");
    EXPECT_EQ(window->newx->text(), "&New");
    // The desktop's own menu font and colours, not the board's bold font
    // and white background.
    const QMenuBar &bar = *window->menuBar();
    EXPECT_EQ(bar.font(), QApplication::font(&bar));
    EXPECT_EQ(bar.palette().color(QPalette::Window),
              QApplication::palette(&bar).color(QPalette::Window));
}

TEST_F(MainWindowTest, AltAndTheAccessKeyRunsACommand)
{
    QSignalSpy ended(window.get(), &frmTalvo::ProgramEnded);
    window->activateWindow();
    Settle();
    ASSERT_TRUE(window->isActiveWindow());
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::AltModifier);
    Settle();
    EXPECT_EQ(ended.count(), 1);
}

// Presses that reach the board at exact client-area pixels. The game starts
// on level 1 with nothing selected; a cube is placed in row 16 to show that
// presses there are only recorded.
TEST_F(MainWindowTest, PressesMapClientPixelsToCells)
{
    struct Case {
        const char *what;
        QPoint at;
        Qt::MouseButton button;
        int clickRow, clickCol, selRow, selCol;
    };
    const Case cases[] = {
        {"edge line between columns 9 and 10", {174, 173}, Qt::LeftButton, 0, 0, 0, 0},
        {"right of the playing area", {494, 173}, Qt::LeftButton, 0, 0, 0, 0},
        {"below the playing area", {160, 450}, Qt::LeftButton, 0, 0, 0, 0},
        {"cube in row 16", CellCentre(16, 9), Qt::LeftButton, 16, 9, 0, 0},
        {"last pixel of row 20", {160, 448}, Qt::LeftButton, 20, 9, 0, 0},
        {"right button on a cube", CellCentre(11, 9), Qt::RightButton, 11, 9, 11, 9},
        {"middle button on a cube", CellCentre(10, 11), Qt::MiddleButton, 10, 11, 10, 11},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<frmTalvo>(platform, messages);
        Settle();
        window->game().cubea[16][9] = Red;
        const QImage before = Picture();

        PressAt(c.at, c.button);

        const Game &game = window->game();
        EXPECT_EQ(game.ClickRow, c.clickRow);
        EXPECT_EQ(game.ClickCol, c.clickCol);
        EXPECT_EQ(game.SelRow, c.selRow);
        EXPECT_EQ(game.SelCol, c.selCol);
        EXPECT_EQ(game.TargetRow, 0);
        EXPECT_EQ(game.TargetCol, 0);
        EXPECT_EQ(Picture(), before);
    }
}

// Moves that change nothing leave the picture alone.
TEST_F(MainWindowTest, RefusedAndTakenBackMovesPaintNothing)
{
    struct Case {
        const char *what;
        int selRow, selCol, targetRow, targetCol;
    };
    const Case cases[] = {
        {"nothing selected yet", 0, 0, 11, 8},
        {"target next to the cube", 11, 9, 11, 8},
        // The red cube at (10, 11) would be cut off from the rest.
        {"move that splits the cubes", 10, 10, 12, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<frmTalvo>(platform, messages);
        Settle();
        const QImage before = Picture();

        if (c.selRow != 0)
            Press(c.selRow, c.selCol);
        Press(c.targetRow, c.targetCol);

        const Game &game = window->game();
        EXPECT_EQ(game.TargetRow, c.targetRow);
        EXPECT_EQ(game.TargetCol, c.targetCol);
        EXPECT_EQ(game.SelRow, c.selRow);
        EXPECT_EQ(game.SelCol, c.selCol);
        EXPECT_EQ(game.cubea, LayoutBoard(1));
        EXPECT_EQ(Picture(), before);
        EXPECT_FALSE(window->Solved().isVisible());
    }
}

// A board on which the red cube at (11, 9) can jump over two greens to
// (11, 12) without solving level 1, while the green at (11, 10) cannot jump
// the same way without cutting the red off. The surface still shows level
// 1's picture, so only what the move paints shows the new board.
void PrepareJumpOverTwoGreens(Board &board)
{
    board[10][10] = EmptyCell;
    board[11][11] = Green;
}

TEST_F(MainWindowTest, MovePaintsJustItsTwoCellsAndJumpsTheLastSelectedCube)
{
    Board &board = window->game().cubea;
    PrepareJumpOverTwoGreens(board);
    const QImage before = Picture();

    Press(11, 10); // a cube, then another: the second is the one that moves
    Press(11, 9);
    Press(11, 12);

    EXPECT_EQ(board[11][9], EmptyCell);
    EXPECT_EQ(board[11][10], Green);
    EXPECT_EQ(board[11][12], Red);
    const QImage after = Picture();
    // The source, a red cube on screen, is now a full black square, seam
    // and far edge included.
    const QRect source = CellPixels(11, 9);
    for (int y = source.top(); y <= source.bottom(); ++y)
        for (int x = source.left(); x <= source.right(); ++x)
            ASSERT_EQ(after.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
    EXPECT_EQ(after.pixel(CellCentre(11, 12)), CentreColourOf(Red));
    // Nothing else is repainted, not even the cubes jumped over.
    EXPECT_EQ(DifferencesOutside(before, after, source, CellPixels(11, 12)), 0);
    EXPECT_FALSE(window->Solved().isVisible());
}

// The move reaches the screen, not only the off-screen picture: the window
// asks for the changed cells to be shown again.
TEST_F(MainWindowTest, MoveShowsOnScreenWhatItPainted)
{
    ASSERT_EQ(OnScreen(), PictureInView()) << "level 1 is on the screen before the move";
    PrepareJumpOverTwoGreens(window->game().cubea);
    const QImage before = OnScreen();

    Press(11, 9);
    Press(11, 12);

    ASSERT_EQ(window->game().cubea[11][12], Red);
    const QImage shown = OnScreen();
    EXPECT_EQ(shown.pixel(CellCentre(11, 9)), CentreColourOf(EmptyCell));
    EXPECT_EQ(shown.pixel(CellCentre(11, 12)), CentreColourOf(Red));
    EXPECT_NE(shown, before);
    EXPECT_EQ(shown, PictureInView());
}

TEST_F(MainWindowTest, SolvingMoveRepaintsTheWholeBoard)
{
    // A blue cube joined to the group, which level 1 does not test and the
    // surface does not show yet: only a full repaint paints it.
    window->game().cubea[9][10] = Blue;

    SolveLevelOne();

    EXPECT_EQ(window->game().cubea[11][11], Red);
    EXPECT_EQ(Picture().pixel(CellCentre(9, 10)), CentreColourOf(Blue));
    EXPECT_TRUE(ShowsBoard(Picture(), window->game().cubea));
    EXPECT_EQ(OnScreen(), PictureInView());
    EXPECT_TRUE(window->Solved().isVisible());
}

TEST_F(MainWindowTest, NewAsksAndOnYesDealsTheLevelAgain)
{
    struct Case {
        bool yes;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.yes ? "Yes" : "No");
        window = std::make_unique<frmTalvo>(platform, messages);
        Settle();
        messages.Shown.clear();
        messages.Answers = {c.yes};
        Board &board = window->game().cubea;
        board[12][12] = Purple;
        const Board changed = board;
        const QImage before = Picture();

        Q_EMIT window->newx->triggered();

        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Title, "New");
        EXPECT_EQ(messages.Shown[0].Text, "Start a new game?");
        EXPECT_TRUE(messages.Shown[0].Question);
        EXPECT_EQ(window->game().LevelNo, 1);
        if (c.yes) {
            EXPECT_EQ(board, LayoutBoard(1));
            EXPECT_TRUE(ShowsBoard(Picture(), board));
        } else {
            EXPECT_EQ(board, changed);
            EXPECT_EQ(Picture(), before);
        }
    }
}

// Quit and the window's own close control end the program at once, every
// window closed, nothing asked, and nothing runs after.
TEST_F(MainWindowTest, QuitAndClosingTheWindowEndTheProgram)
{
    const std::function<void(frmTalvo &)> ends[] = {
        [](frmTalvo &w) { w.quitx->trigger(); },
        [](frmTalvo &w) { w.close(); },
    };
    for (const auto &end : ends) {
        window = std::make_unique<frmTalvo>(platform, messages);
        Settle();
        messages.Shown.clear();
        SolveLevelOne();
        ASSERT_TRUE(window->Solved().isVisible());
        QWidget other;
        other.show();
        QSignalSpy ended(window.get(), &frmTalvo::ProgramEnded);

        end(*window);
        Settle();

        EXPECT_EQ(ended.count(), 1);
        for (QWidget *w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
        EXPECT_TRUE(messages.Shown.empty());
        // The request left for the next level is never served.
        window->Reactivate();
        Settle();
        EXPECT_EQ(window->game().LevelNo, 1);
    }
}

} // namespace
} // namespace talvo
