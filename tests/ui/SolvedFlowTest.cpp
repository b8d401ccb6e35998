// From a solving move through the Solved window to the next level, and the
// end of the game after the last one.
#include "MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

namespace talvo {
namespace {

TEST_F(MainWindowTest, SolvedWindowOpensBeepsOnceAndItsOkStartsTheNextLevel)
{
    // Ok and the title bar's close button hide the window alike.
    const std::function<void(frmSolved &)> dismissals[] = {
        [](frmSolved &s) { QTest::mouseClick(s.Command1(), Qt::LeftButton); },
        [](frmSolved &s) { s.close(); },
    };
    for (const auto &dismiss : dismissals) {
        window = std::make_unique<frmTalvo>(platform, messages);
        Settle();
        platform.Beeps = 0;
        frmSolved &solved = window->Solved();

        SolveLevelOne();

        EXPECT_TRUE(solved.isVisible());
        EXPECT_TRUE(solved.isActiveWindow());
        EXPECT_EQ(solved.Request(), LabelRequest::NextLevel());
        EXPECT_EQ(platform.Beeps, 1);
        EXPECT_EQ(window->game().LevelNo, 1);

        dismiss(solved);
        Settle();

        EXPECT_FALSE(solved.isVisible());
        EXPECT_TRUE(window->isActiveWindow());
        EXPECT_EQ(solved.Request(), LabelRequest{});
        const Game &game = window->game();
        EXPECT_EQ(game.LevelNo, 2);
        EXPECT_EQ(game.LevelType, 2);
        EXPECT_TRUE(SameShape(game.cubea, LayoutBoard(2)));
        EXPECT_TRUE(ShowsBoard(Picture(), game.cubea));
        EXPECT_EQ(platform.Beeps, 1);

        // Coming back to the main window again does not advance.
        window->Solved().activateWindow();
        Settle();
        window->Reactivate();
        Settle();
        EXPECT_EQ(window->game().LevelNo, 2);
    }
}

TEST_F(MainWindowTest, ActivatingTheMainWindowWhileSolvedIsOpenAdvancesAtOnce)
{
    SolveLevelOne();
    frmSolved &solved = window->Solved();
    ASSERT_TRUE(solved.isActiveWindow());

    window->activateWindow();
    Settle();

    EXPECT_EQ(window->game().LevelNo, 2);
    EXPECT_TRUE(ShowsBoard(Picture(), window->game().cubea));
    EXPECT_TRUE(solved.isVisible());
    EXPECT_EQ(solved.Request(), LabelRequest{});

    // Back to the open Solved window: it beeps again, and its Ok only hides it.
    solved.activateWindow();
    Settle();
    EXPECT_EQ(platform.Beeps, 2);
    QTest::mouseClick(solved.Command1(), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(solved.isVisible());
    EXPECT_EQ(window->game().LevelNo, 2);
}

TEST_F(MainWindowTest, OtherRequestsAreLeftAsTheyAre)
{
    for (const QString request : {"", "Solved", "solved!", "Save", "xload"}) {
        SCOPED_TRACE(request.toStdString());
        window->Solved().SetRequest(request);
        window->Reactivate();
        Settle();
        EXPECT_EQ(window->Solved().Label1()->text(), request);
        EXPECT_EQ(window->game().LevelNo, 1);
    }
}

TEST_F(MainWindowTest, SolvingTheLastLevelSaysDoneOverTheLastBoardAndEnds)
{
    QSignalSpy ended(window.get(), &frmTalvo::ProgramEnded);
    bool shownOverTheBoard = false;
    messages.OnInform = [&] { shownOverTheBoard = window->isVisible() && ended.isEmpty(); };
    // Level 16 as far as the counter goes; level 1's board is solved the
    // quickest.
    window->game().LevelNo = 16;
    SolveLevelOne();
    const QImage lastBoard = Picture();

    QTest::mouseClick(window->Solved().Command1(), Qt::LeftButton);
    Settle();

    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Title, "TALVO");
    EXPECT_EQ(messages.Shown[0].Text, "Done!");
    EXPECT_EQ(messages.Shown[0].Icon, QMessageBox::NoIcon);
    EXPECT_FALSE(messages.Shown[0].Question);
    EXPECT_TRUE(shownOverTheBoard);
    EXPECT_EQ(ended.count(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    EXPECT_EQ(window->game().LevelNo, 17);
    EXPECT_EQ(Picture(), lastBoard);
}

} // namespace
} // namespace talvo
