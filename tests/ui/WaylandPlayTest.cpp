// Level 1 to level 2, and a level chosen in the Levels window, on Qt's
// Wayland platform, where the compositor alone decides which window is
// active: both start their level whether or not the focus comes back to the
// main window.
#include "MainWindowFixture.h"

#include "ui/frmLevels.h"

#include <QAction>
#include <QEvent>
#include <QListWidget>
#include <QGuiApplication>
#include <QPushButton>

#include <functional>

namespace talvo {
namespace {

// Swallows the activation events of the window it watches, as if the
// compositor kept the focus away from it.
class ActivationBlocker final : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::WindowActivate)
            return false;
        ++Swallowed;
        return true;
    }

    int Swallowed = 0;
};

// Everything here happens in round trips to the compositor.
bool WaitFor(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done, 5000);
}

TEST_F(MainWindowTest, OnWaylandOkInTheSolvedWindowStartsLevelTwo)
{
    ASSERT_EQ(QGuiApplication::platformName(), "wayland")
        << "run this test with QT_QPA_PLATFORM=wayland under a compositor";
    for (const bool focusComesBack : {true, false}) {
        SCOPED_TRACE(focusComesBack ? "the focus comes back" : "the focus stays away");
        window = std::make_unique<frmTalvo>(platform, messages);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ActivationBlocker blocker;
        if (!focusComesBack)
            window->installEventFilter(&blocker);

        SolveLevelOne();
        frmSolved &solved = window->Solved();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&solved));
        EXPECT_EQ(solved.Request(), LabelRequest::NextLevel());
        EXPECT_EQ(window->game().LevelNo, 1);

        QTest::mouseClick(solved.Command1(), Qt::LeftButton);

        EXPECT_TRUE(WaitFor([&] { return window->game().LevelNo == 2; }));
        EXPECT_FALSE(solved.isVisible());
        EXPECT_EQ(solved.Request(), LabelRequest{});
        const Game &game = window->game();
        EXPECT_EQ(game.LevelType, 2);
        EXPECT_TRUE(SameShape(game.cubea, LayoutBoard(2)));
        EXPECT_TRUE(ShowsBoard(Picture(), game.cubea));
        if (!focusComesBack) {
            // Give a late activation time to arrive: it must find nothing
            // left to serve.
            QTest::qWait(200);
            EXPECT_EQ(window->game().LevelNo, 2);
        }
        window->removeEventFilter(&blocker);
    }
}

// The Levels window on Wayland: opened by Ctrl+L over the game, level 5
// chosen with its keys starts, and the keys go back to the game, whether or
// not the compositor gives the focus back.
TEST_F(MainWindowTest, OnWaylandALevelChosenInTheLevelsWindowStarts)
{
    ASSERT_EQ(QGuiApplication::platformName(), "wayland")
        << "run this test with QT_QPA_PLATFORM=wayland under a compositor";
    for (const bool focusComesBack : {true, false}) {
        SCOPED_TRACE(focusComesBack ? "the focus comes back" : "the focus stays away");
        window = std::make_unique<frmTalvo>(platform, messages);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ActivationBlocker blocker;
        if (!focusComesBack)
            window->installEventFilter(&blocker);

        for (QAction *action : window->actions())
            if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_L)))
                action->trigger();
        auto *levels = window->findChild<frmLevels *>();
        ASSERT_TRUE(levels);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(levels));
        EXPECT_EQ(levels->List()->currentRow(), 0);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(levels->List(), Qt::Key_Down);
        QTest::keyClick(levels->List(), Qt::Key_Return);

        EXPECT_TRUE(WaitFor([&] { return window->game().LevelNo == 5; }));
        EXPECT_TRUE(WaitFor([&] { return !window->findChild<frmLevels *>(); }));
        EXPECT_TRUE(SameShape(window->game().cubea, LayoutBoard(5)));
        EXPECT_TRUE(ShowsBoard(Picture(), window->game().cubea));
        window->removeEventFilter(&blocker);
    }
}

} // namespace
} // namespace talvo
