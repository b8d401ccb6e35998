// The load and save dialogs on their own: their controls, their lists and
// what each button, key and list event does.
#include "support/PrintQString.h"
#include "ui/DirectoryList.h"
#include "ui/LoadForm.h"
#include "ui/SaveForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace talvo {
namespace {

// Drives the load and save dialogs as shown widgets with synthesized mouse and key events, then
// reads the outcome from their controls, FullPath or FileName and the RequestReady signal. One
// fixture opens the load dialog inside a temporary directory tree, the other opens a plain save
// dialog. Both hold the dialog in a QPointer, which turns null when the dialog is destroyed. Tests
// that dismiss a dialog therefore call DeleteClosed first and look at the pointer afterwards,
// which tells a hidden dialog from a destroyed one.
QStringList Texts(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

void Touch(const QString &path)
{
    QFile file(path);
    // A failed assertion leaves only this helper; the calling test is marked failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Where WA_DeleteOnClose leaves a closed window until the event loop runs.
void DeleteClosed()
{
    // Naming the event type delivers pending deletions although no event loop is running here; the
    // null receiver means those of every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DoubleClick(QListWidget &list, QListWidgetItem *item)
{
    ASSERT_NE(item, nullptr);
    // A double-click arrives after the press and release of a first click.
    const QPoint at = list.visualItemRect(item).center();
    // visualItemRect answers in viewport coordinates, so the events go to the viewport and not to
    // the list widget.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A directory of boards and other files; the dialog opens in it.
class LoadFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three of these names must be listed. The other three probe the filter: another
        // extension, a suffix after .pup, and a hidden file.
        for (const char *name :
             {"b.pup", "a.pup", "C.PUP", "notes.txt", "a.pup.bak", ".hidden.pup"})
            Touch(dir.filePath(name));
        // The directories come before the file inside levels, because opening a file does not
        // create its parent. saved stays without boards.
        QDir(dir.path()).mkdir("levels");
        QDir(dir.path()).mkdir("saved");
        Touch(dir.filePath("levels/one.pup"));
        // The dialog takes its starting directory from the process when it is constructed, so the
        // change surrounds just that call. Restoring it keeps later tests from running in a
        // directory that is removed with this fixture.
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        form = new LoadForm(nullptr);
        QDir::setCurrent(before);
        form->ShowModeless();
    }

    // A test may already have destroyed the dialog; the pointer is then null and the delete does
    // nothing.
    void TearDown() override { delete form; }

    // Symbolic links are resolved, so expected paths have a single form even if the temporary
    // directory is reached through a link.
    QString Here() const { return QDir(dir.path()).canonicalPath(); }

    // Finds a row by its full path, not its indented text. Null means no such row, which
    // DoubleClick reports as a failure.
    QListWidgetItem *Dir1Entry(const QString &path) const
    {
        for (int row = 0; row < form->Dir1()->count(); ++row)
            if (form->Dir1()->PathAt(row) == path)
                return form->Dir1()->item(row);
        return nullptr;
    }

    void ChooseFile(const QString &name)
    {
        const auto found = form->File1()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        form->File1()->setCurrentItem(found[0]);
    }

    QTemporaryDir dir;
    QPointer<LoadForm> form;
};

TEST_F(LoadFormTest, HasItsCaptionAndControlsInPlace)
{
    EXPECT_EQ(form->windowTitle(), "Open Game File..");
    EXPECT_EQ(form->Drive1()->geometry(), QRect(8, 16, 81, 21));
    EXPECT_EQ(form->Dir1()->geometry(), QRect(104, 16, 105, 105));
    EXPECT_EQ(form->File1()->geometry(), QRect(224, 16, 105, 405));
    EXPECT_EQ(form->OKButton()->geometry(), QRect(48, 200, 129, 73));
    EXPECT_EQ(form->CancelButton()->geometry(), QRect(72, 312, 81, 33));
    EXPECT_EQ(form->OKButton()->text(), "&OK");
    EXPECT_EQ(form->CancelButton()->text(), "&Cancel");
    EXPECT_TRUE(form->OKButton()->isDefault());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(LoadFormTest, StartsAtTheCurrentDirectoryListingOnlyItsBoards)
{
    EXPECT_EQ(form->Dir1()->Path(), Here());
    // The order ignores case: by character code C.PUP would come before a.pup.
    EXPECT_EQ(Texts(*form->File1()), (QStringList{"a.pup", "b.pup", "C.PUP"}));
    EXPECT_EQ(form->Drive1()->itemData(0).toString(), QDir::rootPath());
    const QString volume = QStorageInfo(Here()).rootPath();
    // An empty root path means the volume could not be determined, and the root entry is expected
    // instead.
    EXPECT_EQ(form->Drive1()->currentData().toString(),
              volume.isEmpty() ? QDir::rootPath() : volume);
}

TEST_F(LoadFormTest, DirectoryListShowsTheWayDownThenTheSubdirectories)
{
    const DirectoryList &dir1 = *form->Dir1();
    const QStringList steps = Here().split('/', Qt::SkipEmptyParts);
    // For /tmp/x there are two steps and five rows: the root, tmp, x, levels and saved. Row 2 is
    // then the open directory, and the subdirectories are indented by three levels, six spaces.
    ASSERT_EQ(dir1.count(), steps.size() + 3);
    EXPECT_EQ(dir1.PathAt(0), "/");
    EXPECT_EQ(dir1.PathAt(static_cast<int>(steps.size())), Here());
    EXPECT_EQ(dir1.currentRow(), steps.size());
    EXPECT_EQ(dir1.item(1)->text(), "  " + steps[0]);
    const QString indent = QString("  ").repeated(steps.size() + 1);
    EXPECT_EQ(dir1.item(dir1.count() - 2)->text(), indent + "levels");
    EXPECT_EQ(dir1.PathAt(dir1.count() - 1), Here() + "/saved");
}

TEST_F(LoadFormTest, ADoubleClickedDirectoryListsItsBoards)
{
    DoubleClick(*form->Dir1(), Dir1Entry(Here() + "/levels"));
    EXPECT_EQ(form->Dir1()->Path(), Here() + "/levels");
    EXPECT_EQ(Texts(*form->File1()), QStringList{"one.pup"});

    // The fixture's directory is now a step on the way down to levels, so it still has a row and a
    // double-click on it goes back up.
    DoubleClick(*form->Dir1(), Dir1Entry(Here()));
    EXPECT_EQ(form->Dir1()->Path(), Here());
    EXPECT_EQ(Texts(*form->File1()), (QStringList{"a.pup", "b.pup", "C.PUP"}));
}

TEST_F(LoadFormTest, ADriveChangeMovesTheListsToItsRootUnlessItCannotBeRead)
{
    QComboBox &drive1 = *form->Drive1();
    // An entry's data holds the path to open, so an ordinary directory can serve as a drive here.
    drive1.addItem("saved", Here() + "/saved");
    drive1.setCurrentIndex(drive1.count() - 1);
    EXPECT_EQ(form->Dir1()->Path(), Here() + "/saved");
    EXPECT_TRUE(Texts(*form->File1()).isEmpty());

    drive1.setCurrentIndex(0);
    EXPECT_EQ(form->Dir1()->Path(), "/");

    // A drive that cannot be read leaves everything where it was.
    drive1.addItem("gone", Here() + "/gone");
    drive1.setCurrentIndex(drive1.count() - 1);
    EXPECT_EQ(form->Dir1()->Path(), "/");
    // The combo box also returns to the entry that was selected before, so it keeps agreeing with
    // the directory list.
    EXPECT_EQ(drive1.currentIndex(), 0);
}

TEST_F(LoadFormTest, FullPathJoinsDirectoryAndFileWithOneSeparator)
{
    EXPECT_TRUE(form->FullPath().isEmpty());
    ChooseFile("a.pup");
    EXPECT_EQ(form->FullPath(), Here() + "/a.pup");

    // The root already ends in a separator; joining blindly would give //top.pup.
    form->Dir1()->SetPath("/");
    form->File1()->addItem("top.pup");
    form->File1()->setCurrentRow(form->File1()->count() - 1);
    EXPECT_EQ(form->FullPath(), "/top.pup");
}

TEST_F(LoadFormTest, OkDoubleClickAndEnterHandTheChosenFileOverAndHide)
{
    const std::function<void()> choices[] = {
        [&] { QTest::mouseClick(form->OKButton(), Qt::LeftButton); },
        [&] { DoubleClick(*form->File1(), form->File1()->currentItem()); },
        [&] { QTest::keyClick(form->File1(), Qt::Key_Return); },
    };
    for (const auto &choose : choices) {
        form->ShowModeless();
        ChooseFile("b.pup");
        QSignalSpy requests(form.data(), &LoadForm::RequestReady);

        choose();

        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0][0].value<LabelRequest>(),
                  LabelRequest::Load((Here() + "/b.pup").toStdString()));
        EXPECT_FALSE(form->isVisible());
        DeleteClosed();
        ASSERT_TRUE(form);
    }
}

TEST_F(LoadFormTest, OkWithoutAChosenFileDoesNothing)
{
    form->File1()->setCurrentItem(nullptr);
    QSignalSpy requests(form.data(), &LoadForm::RequestReady);
    QTest::mouseClick(form->OKButton(), Qt::LeftButton);
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(LoadFormTest, CancelAndEscHideKeepingTheChoicesAndTheCloseButtonDestroys)
{
    // Moving away from the starting directory first makes the later FullPath check cover both the
    // kept directory and the kept file.
    DoubleClick(*form->Dir1(), Dir1Entry(Here() + "/levels"));
    ChooseFile("one.pup");
    const std::function<void()> dismissals[] = {
        [&] { QTest::mouseClick(form->CancelButton(), Qt::LeftButton); },
        [&] { QTest::keyClick(form->File1(), Qt::Key_Escape); },
    };
    for (const auto &dismiss : dismissals) {
        form->ShowModeless();
        QSignalSpy requests(form.data(), &LoadForm::RequestReady);
        dismiss();
        DeleteClosed();
        // Stops the test before a null pointer would be used below.
        ASSERT_TRUE(form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(requests.isEmpty());
        EXPECT_EQ(form->FullPath(), Here() + "/levels/one.pup");
    }

    form->ShowModeless();
    form->close();
    DeleteClosed();
    EXPECT_FALSE(form);
}

class SaveFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = new SaveForm(nullptr);
        form->ShowModeless();
    }
    void TearDown() override { delete form; }

    QPointer<SaveForm> form;
};

TEST_F(SaveFormTest, HasItsCaptionControlsAndTheInitialName)
{
    EXPECT_EQ(form->windowTitle(), "Save Game File As..");
    EXPECT_EQ(form->Label1()->text(), "Save File As:");
    EXPECT_EQ(form->FilenameBox()->text(), "test.pup");
    EXPECT_EQ(form->FileName(), SaveForm::InitialName());
    EXPECT_EQ(form->Label1()->geometry(), QRect(16, 16, 81, 17));
    EXPECT_EQ(form->FilenameBox()->geometry(), QRect(16, 40, 233, 33));
    EXPECT_EQ(form->OKButton()->geometry(), QRect(16, 80, 81, 33));
    EXPECT_EQ(form->CancelButton()->geometry(), QRect(168, 80, 81, 33));
    EXPECT_EQ(form->OKButton()->text(), "&OK");
    EXPECT_EQ(form->CancelButton()->text(), "&Cancel");
    EXPECT_TRUE(form->OKButton()->isDefault());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(SaveFormTest, OkAndEnterHideKeepingTheTypedNameAndAskForASave)
{
    const std::function<void()> confirmations[] = {
        [&] { QTest::mouseClick(form->OKButton(), Qt::LeftButton); },
        [&] { QTest::keyClick(form->FilenameBox(), Qt::Key_Return); },
    };
    for (const auto &confirm : confirmations) {
        form->ShowModeless();
        form->FilenameBox()->setText("mine.pup");
        QSignalSpy requests(form.data(), &SaveForm::RequestReady);

        confirm();

        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0][0].value<LabelRequest>(), LabelRequest::Save());
        DeleteClosed();
        ASSERT_TRUE(form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->FileName(), "mine.pup");
    }
}

TEST_F(SaveFormTest, CancelEscAndTheCloseButtonDestroyTheDialog)
{
    // The dialog is passed in because each round works on a new one.
    const std::function<void(SaveForm &)> dismissals[] = {
        [](SaveForm &f) { QTest::mouseClick(f.CancelButton(), Qt::LeftButton); },
        [](SaveForm &f) { QTest::keyClick(f.FilenameBox(), Qt::Key_Escape); },
        [](SaveForm &f) { f.close(); },
    };
    for (const auto &dismiss : dismissals) {
        // The first round discards the dialog from SetUp; in later rounds the pointer is normally
        // null already.
        delete form;
        form = new SaveForm(nullptr);
        form->ShowModeless();
        QSignalSpy requests(form.data(), &SaveForm::RequestReady);
        dismiss(*form);
        EXPECT_TRUE(requests.isEmpty());
        DeleteClosed();
        EXPECT_FALSE(form);
    }
}

} // namespace
} // namespace talvo
