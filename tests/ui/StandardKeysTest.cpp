// The desktop's standard keys on the real windows: F1, Ctrl+Q, Escape on
// the help window and the About box, Enter and Escape on the Solved window,
// Ctrl+I, and keys that have nothing to do.
#include "ComfortFixture.h"

#include "ui/frmAbout.h"
#include "ui/frmHelp.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace talvo {
namespace {

template <typename Window>
Window *Shown()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

class StandardKeys : public ComfortTest {
protected:
    // Escape on the window just opened closes it, and the keys are the
    // game's again, with or without a window manager.
    template <typename Window>
    void EscapeCloses()
    {
        QPointer<Window> shown = Shown<Window>();
        ASSERT_TRUE(shown);
        shown->activateWindow();
        Settle();
        QTest::keyClick(shown.data(), Qt::Key_Escape);
        Settle();
        EXPECT_TRUE(!shown || !shown->isVisible());
        EXPECT_TRUE(window->isActiveWindow());
    }
};

TEST_F(StandardKeys, F1OpensTheHelpWindowAndEscapeClosesItAndTheAboutBox)
{
    Key(QKeySequence(Qt::Key_F1));
    EscapeCloses<frmHelp>();
    window->aboutx->trigger();
    Settle();
    EscapeCloses<frmAbout>();
}

TEST_F(ComfortTest, CtrlQEndsTheProgramAsQuitDoes)
{
    window->helpx->trigger();
    Settle();
    QSignalSpy ended(window.get(), &frmTalvo::ProgramEnded);
    Key(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(ended.count(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(ComfortTest, EnterAndEscapeOnTheSolvedWindowActAsOk)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        StartAt(1, 0);
        SolveLevelOne();
        frmSolved &solved = window->Solved();
        ASSERT_TRUE(solved.isVisible());
        ASSERT_TRUE(solved.isActiveWindow());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &solved, key);
        Settle();
        EXPECT_FALSE(solved.isVisible());
        EXPECT_EQ(window->game().LevelNo, 2);
    }
}

// Its first line names the deal, its second the moves on the board.
TEST_F(ComfortTest, CtrlINamesTheLevelAndTheDealOrTheFile)
{
    StartAt(3, 43821);
    Key(QKeySequence(Qt::CTRL | Qt::Key_I));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Title, "TALVO");
    // The deal and the moves; the par's line follows (ParSearchTest).
    EXPECT_EQ(messages.Shown[0].Text.section('\n', 0, 1), "Level 3, deal 43821\nMoves: 0");
    EXPECT_TRUE(messages.Shown[0].Text.section('\n', 2).startsWith("Shortest solution: "));
    EXPECT_TRUE(window->isActiveWindow());
    // The box stays open, following the par, until the player closes it.
    messages.Opened.back()->accept();
    const std::vector<Jump> solution = SolutionOf(3, 43821);
    ASSERT_GE(solution.size(), 2u);
    PressJump(solution[0]);
    PressJump(solution[1]);
    Key(UndoKey);
    Key(QKeySequence(Qt::CTRL | Qt::Key_I));
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_EQ(messages.Shown[1].Text.section('\n', 0, 1), "Level 3, deal 43821\nMoves: 1");
    messages.Opened.back()->accept();

    // The restart keeps the deal; the hidden New deals the next one.
    Key(RestartKey);
    messages.Answers = {true};
    Q_EMIT window->newx->triggered();
    Settle();
    Key(QKeySequence(Qt::CTRL | Qt::Key_I));
    ASSERT_EQ(messages.Shown.size(), 4u);
    EXPECT_EQ(messages.Shown[3].Text.section('\n', 0, 1), "Level 3, deal 43822\nMoves: 0");
    messages.Opened.back()->accept();
    EXPECT_EQ(window->game().cubea, solver::DealtBoard(3, 43822));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.pup"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(BoardFileText(window->game().cubea)));
    file.close();
    window->LoadGameFile(path);
    Key(QKeySequence(Qt::CTRL | Qt::Key_I));
    ASSERT_EQ(messages.Shown.size(), 5u);
    EXPECT_EQ(messages.Shown[4].Text.section('\n', 0, 1), "Level 3, a board loaded from mine.pup\nMoves: 0");
}

// With nothing to take back, make again or hint at, the keys change
// nothing; the menu bar still holds its six items and no more.
TEST_F(ComfortTest, KeysWithNothingToDoChangeNothing)
{
    const QImage before = Picture();
    const Board board = window->game().cubea;
    for (const QKeySequence &key : {UndoKey, RedoKey, RedoKeyY}) {
        Key(key);
        EXPECT_EQ(window->game().cubea, board);
        EXPECT_EQ(Picture(), before);
    }
    EXPECT_EQ(window->menuBar()->actions().size(), 6);
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(platform.Beeps, 0);
}

} // namespace
} // namespace talvo
