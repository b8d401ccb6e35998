// File names are shown as the characters they are: a name that looks like
// markup loads nothing it names, and a long one still fits its box on the
// screen.
#include "game/Game.h"
#include "support/FakeServices.h"
#include "support/PrintQString.h"
#include "support/Settle.h"
#include "ui/BoardFileIo.h"
#include "ui/MessageBoxes.h"
#include "ui/frmTalvo.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvo {
namespace {

// What a real message box showed, read while it was open.
struct SeenBox {
    QString Text;
    Qt::TextFormat Format = Qt::AutoText;
    QRect Frame;
    QRect Screen;
};

// Runs action, which opens a modal box (waiting for it or not), and closes
// the box once shown.
template <typename Action>
SeenBox BoxShownBy(Action action)
{
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        seen = {box->text(), label ? label->textFormat() : Qt::AutoText, box->frameGeometry(),
                box->screen()->availableGeometry()};
        box->done(QMessageBox::Ok);
    });
    action();
    // A box that does not wait is open once action returns; the look at it
    // comes with the next events.
    test::Settle();
    return seen;
}

// The box fits the screen, and a 1024 x 768 one too.
::testing::AssertionResult FitsTheScreen(const SeenBox &seen)
{
    if (seen.Screen.contains(seen.Frame) && seen.Frame.width() <= 1024 &&
        seen.Frame.height() <= 768)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "a box of " << seen.Frame.width() << " x " << seen.Frame.height() << " at ("
           << seen.Frame.x() << ", " << seen.Frame.y() << ") on a screen of "
           << seen.Screen.width() << " x " << seen.Screen.height();
}

class OutsideTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        test::Settle();
    }

    QString PathOf(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    FakePlatform platform;
    QtMessageBoxes messages;
    frmTalvo window{platform, messages};
};

TEST_F(OutsideTextTest, AFailedLoadShowsTheNameLiterallyInABoxThatFits)
{
    const struct {
        const char *What;
        QString Name;
    } cases[] = {
        {"a bold tag", QStringLiteral("<b>x</b>.pup")},
        {"a picture of the size of two screens",
         QStringLiteral("<img src=nothing width=2500 height=2000>.pup")},
        {"a name far wider than the screen", QString(3000, QLatin1Char('n'))},
        {"many words", QStringLiteral("word ").repeated(600)},
        {"many lines", QStringLiteral("line\n").repeated(100)},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.What);
        const QString path = PathOf(test.Name);
        const SeenBox seen = BoxShownBy([&] { window.LoadGameFile(path); });
        EXPECT_EQ(seen.Format, Qt::PlainText);
        EXPECT_TRUE(FitsTheScreen(seen));
        // A name too long for the screen shows its start and its end.
        const QString shown = QString(seen.Text).remove(QLatin1Char('\n'));
        EXPECT_TRUE(shown.contains(path.left(40).remove(QLatin1Char('\n'))))
            << seen.Text.toStdString();
        EXPECT_TRUE(shown.contains(test.Name.right(40).remove(QLatin1Char('\n'))))
            << seen.Text.toStdString();
    }
}

// A picture named in a name would be read on the user-interface thread:
// /dev/zero without end, a pipe until its writer closes it. Nothing may
// even open the pipe; if something did, it would wait for a writer, and
// the test's time limit turns that into a failure.
TEST_F(OutsideTextTest, APictureNamedInAFileNameIsNeverOpened)
{
    const QString fifo = PathOf(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString path = PathOf(QStringLiteral("<img src=%1>.pup").arg(fifo));

    const SeenBox seen = BoxShownBy([&] { window.LoadGameFile(path); });

    EXPECT_TRUE(seen.Text.contains(path)) << seen.Text.toStdString();
    // A writer that opens without waiting finds no reader.
    const int writer = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    EXPECT_EQ(writer, -1);
    EXPECT_EQ(errno, ENXIO);
    if (writer >= 0)
        close(writer);
}

// Ctrl+I names the file the board came from, on its first line.
TEST_F(OutsideTextTest, TheDealInfoShowsALoadedNameLiterallyInABoxThatFits)
{
    const QString name = QStringLiteral("<img src=nothing width=2500 height=2000>.pup");
    Game game;
    game.StartLevel();
    ASSERT_FALSE(SaveBoardFile(PathOf(name), game.cubea));
    window.LoadGameFile(PathOf(name));

    const SeenBox seen =
        BoxShownBy([&] { QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier); });

    EXPECT_TRUE(seen.Text.section(QLatin1Char('\n'), 0, 0).endsWith(name)) << seen.Text.toStdString();
    EXPECT_EQ(seen.Format, Qt::PlainText);
    EXPECT_TRUE(FitsTheScreen(seen));
}

} // namespace
} // namespace talvo
