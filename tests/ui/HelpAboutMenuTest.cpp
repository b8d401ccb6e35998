// Help and About opened from the main window's menu.
#include "MainWindowFixture.h"

#include "ui/frmAbout.h"
#include "ui/frmHelp.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace talvo {
namespace {

template <typename Window>
QList<Window *> OpenWindows()
{
    QList<Window *> open;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            open.append(window);
    return open;
}

void DeleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainWindowTest, HelpOpensOneWindowAndClosingItLeavesTheGameRunning)
{
    window->helpx->trigger();
    ASSERT_EQ(OpenWindows<frmHelp>().size(), 1);
    QPointer<frmHelp> help = OpenWindows<frmHelp>().front();
    const qint64 picture = help->picture().cacheKey();

    // Again while it is open: the same window, its picture not painted anew.
    window->helpx->trigger();
    EXPECT_EQ(OpenWindows<frmHelp>(), QList<frmHelp *>{help.data()});
    EXPECT_EQ(help->picture().cacheKey(), picture);

    const Board before = window->game().cubea;
    help->close();
    DeleteClosedWindows();
    EXPECT_TRUE(help.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->game().LevelNo, 1);
    SolveLevelOne();
    EXPECT_NE(window->game().cubea, before);

    // The next Help creates the window afresh.
    window->helpx->trigger();
    EXPECT_EQ(OpenWindows<frmHelp>().size(), 1);
}

TEST_F(MainWindowTest, HelpWindowGoesWithTheGameWindow)
{
    window->helpx->trigger();
    QPointer<frmHelp> help = OpenWindows<frmHelp>().value(0);
    ASSERT_FALSE(help.isNull());
    // It has no owner, so the maximised page is not kept above the game.
    EXPECT_EQ(help->parentWidget(), nullptr);
    window.reset();
    EXPECT_TRUE(help.isNull());
}

TEST_F(MainWindowTest, AboutOpensOneBoxOverTheGameAndOkDestroysIt)
{
    window->aboutx->trigger();
    window->aboutx->trigger();
    ASSERT_EQ(OpenWindows<frmAbout>().size(), 1);
    QPointer<frmAbout> about = OpenWindows<frmAbout>().front();
    EXPECT_EQ(about->parentWidget(), window.get());

    // Without a system information tool: the message, and the box stays.
    about->findChild<QPushButton *>("cmdSysInfo")->click();
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(messages.Shown[0].Text, "System Information Is Unavailable At This Time");
    EXPECT_TRUE(about->isVisible());

    about->findChild<QPushButton *>("cmdOK")->click();
    DeleteClosedWindows();
    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(window->isVisible());

    window->aboutx->trigger();
    EXPECT_EQ(OpenWindows<frmAbout>().size(), 1);
}

TEST_F(MainWindowTest, QuitClosesHelpAndAboutToo)
{
    window->helpx->trigger();
    window->aboutx->trigger();
    window->quitx->trigger();
    EXPECT_TRUE(OpenWindows<frmHelp>().isEmpty());
    EXPECT_TRUE(OpenWindows<frmAbout>().isEmpty());
}

} // namespace
} // namespace talvo
