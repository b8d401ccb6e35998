// Saving and loading from the main window: through the dialogs and the
// request channel, and what the player sees when a file lets them down.
#include "MainWindowFixture.h"
#include "support/PrintQString.h"

#include "game/BoardFile.h"
#include "render/BoardPainter.h"
#include "surface/ImageCanvas.h"
#include "ui/DirectoryList.h"
#include "ui/LoadForm.h"
#include "ui/SaveForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace talvo {
namespace {

class BoardFileRequestTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        before = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(before); }

    SaveForm &OpenSaveForm()
    {
        Q_EMIT window->savex->triggered();
        Settle();
        return *window->findChild<SaveForm *>();
    }

    LoadForm &OpenLoadForm()
    {
        Q_EMIT window->loadx->triggered();
        Settle();
        return *window->findChild<LoadForm *>();
    }

    void SaveAs(const QString &name)
    {
        SaveForm &form = OpenSaveForm();
        form.FilenameBox()->setText(name);
        QTest::mouseClick(form.OKButton(), Qt::LeftButton);
        Settle();
    }

    void LoadThroughDialog(const QString &directory, const QString &name)
    {
        LoadForm &form = OpenLoadForm();
        form.Dir1()->SetPath(directory);
        const auto found = form.File1()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        form.File1()->setCurrentItem(found[0]);
        QTest::mouseClick(form.OKButton(), Qt::LeftButton);
        Settle();
    }

    void Request(const QString &text)
    {
        window->Solved().SetRequest(text);
        window->Reactivate();
        Settle();
    }

    // A real message box gives the focus back to the main window when it
    // closes, which runs the activation handler once more.
    // A request served more than once would show its box again from here;
    // the bound keeps such a fault a failure instead of endless recursion.
    void ReactivateWhenAMessageCloses()
    {
        messages.OnInform = [this] {
            if (messages.Shown.size() < 3)
                window->Reactivate();
        };
    }

    QString PathOf(const QString &name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    QString before;
};

TEST_F(BoardFileRequestTest, ABoardSavedThroughSaveFormLoadsBackExactlyThroughLoadForm)
{
    Game &game = window->game();
    // Cells the painters never show are part of the board too.
    game.cubea[1][1] = 'x';
    game.cubea[4][20] = Purple;
    const Board saved = game.cubea;
    const QImage savedPicture = Picture();
    const int beeps = platform.Beeps;

    SaveAs(PathOf("round.pup"));

    EXPECT_EQ(platform.Beeps, beeps + 1);
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(window->Solved().Request(), LabelRequest{});
    const std::string text = BoardFileText(saved);
    QFile file(PathOf("round.pup"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(text.data(), static_cast<qsizetype>(text.size())));

    Request("Solved!");
    ASSERT_EQ(game.LevelNo, 2);
    ASSERT_FALSE(Picture() == savedPicture);
    game.SelRow = 7;
    game.SelCol = 9;

    // What DrawBoard makes of the saved board over the picture now shown.
    QImage expected = Picture();
    ImageCanvas canvas(expected);
    DrawBoard(canvas, saved, Geometry{});

    LoadThroughDialog(dir.path(), "round.pup");

    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(game.cubea, saved);
    EXPECT_TRUE(Picture() == expected);
    EXPECT_TRUE(ShowsBoard(Picture(), saved));
    EXPECT_EQ(game.LevelNo, 2);
    EXPECT_EQ(game.LevelType, 2);
    EXPECT_EQ(game.SelRow, 7);
    EXPECT_EQ(game.SelCol, 9);
    EXPECT_EQ(window->Solved().Request(), LabelRequest{});
}

TEST_F(BoardFileRequestTest, AFailedLoadKeepsTheBoardAndSaysWhyOnce)
{
    ReactivateWhenAMessageCloses();
    QFile shortFile(PathOf("short.pup"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray("RRRRRRRRRRRRRRRRRRRR\r\n").repeated(19));
    shortFile.close();
    QDir(dir.path()).mkdir("folder.pup");
    // Rows the loader would have filled first if it wrote as it read.
    window->game().cubea[1][1] = 'x';
    const Board board = window->game().cubea;
    const QImage picture = Picture();

    for (const QString &path :
         {PathOf("missing.pup"), PathOf("folder.pup"), PathOf("short.pup"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        messages.Shown.clear();

        Request("load|" + path);

        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Title, "TALVO");
        EXPECT_TRUE(messages.Shown[0].Text.contains("\"" + path + "\""));
        EXPECT_EQ(window->game().cubea, board);
        EXPECT_TRUE(Picture() == picture);
        EXPECT_EQ(window->Solved().Request(), LabelRequest{});
    }
}

TEST_F(BoardFileRequestTest, AFailedSaveSaysWhyOnce)
{
    ReactivateWhenAMessageCloses();
    const QString path = PathOf("no/such/dir/board.pup");

    SaveAs(path);

    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Title, "TALVO");
    EXPECT_TRUE(messages.Shown[0].Text.contains("\"" + path + "\""));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(window->Solved().Request(), LabelRequest{});
}

// Without an open save dialog the name is the one a fresh dialog offers,
// taken in the current directory; Cancel drops a typed name.
TEST_F(BoardFileRequestTest, ASaveWithoutAnOpenDialogWritesTestPup)
{
    SaveForm &form = OpenSaveForm();
    form.FilenameBox()->setText("other.pup");
    QTest::mouseClick(form.CancelButton(), Qt::LeftButton);
    Settle();

    Request("save");

    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_FALSE(QFile::exists(PathOf("other.pup")));
    EXPECT_EQ(QFileInfo(PathOf("test.pup")).size(), static_cast<qint64>(BoardFileSize));
}

TEST_F(BoardFileRequestTest, EachDialogOpensOnceAndSavingClosesTheLoadDialog)
{
    OpenLoadForm();
    LoadForm &load = OpenLoadForm();
    EXPECT_EQ(window->findChildren<LoadForm *>().size(), 1);
    EXPECT_TRUE(load.isVisible());
    OpenSaveForm();
    SaveForm &save = OpenSaveForm();
    EXPECT_EQ(window->findChildren<SaveForm *>().size(), 1);
    EXPECT_TRUE(save.isVisible());

    QTest::mouseClick(save.OKButton(), Qt::LeftButton);
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(window->findChildren<LoadForm *>().isEmpty());
    ASSERT_EQ(window->findChildren<SaveForm *>().size(), 1);
    EXPECT_FALSE(save.isVisible());
    EXPECT_TRUE(QFile::exists(PathOf("test.pup")));
}

} // namespace
} // namespace talvo
