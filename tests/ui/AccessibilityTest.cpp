// What a screen reader finds in the windows: a name for every control, the
// board's description, and the order in which Tab walks the dialogs.
#include "AccessibleTree.h"
#include "EveryWindow.h"
#include "MainWindowFixture.h"
#include "support/PrintQString.h"

#include "game/BoardFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string_view>

namespace talvo {
namespace {

QString DescriptionOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

TEST_F(MainWindowTest, EveryWindowAndControlHasAnAccessibleName)
{
    const std::vector<OpenWindow> windows = OpenEveryWindow(*window);
    for (const OpenWindow &open : windows) {
        ASSERT_NE(open.Window, nullptr) << open.Name;
        const AccessibleTree tree = WalkAccessibleTree(*open.Window);
        EXPECT_TRUE(tree.Unnamed.isEmpty())
            << open.Name << " has unnamed controls:\n"
            << tree.Unnamed.join('\n').toStdString() << "\nin\n"
            << tree.All.join('\n').toStdString();
    }
    // What the screen reader says for the controls that show no text of
    // their own, or not the text that matters.
    struct Control {
        const char *Window;
        const char *Name;
        const char *Spoken;
    };
    const Control controls[] = {
        {"frmTalvo", "", "Board"},         {"frmAbout", "picIcon", "TALVO"},
        {"frmHelp", "Label6", "Cube A"},   {"frmHelp", "Label9", "Point B"},
        {"LoadForm", "Dir1", "Folders"},   {"LoadForm", "File1", "Board files"},
        {"SaveForm", "FilenameBox", "Save File As:"},
    };
    for (const Control &control : controls) {
        const auto open = std::find_if(windows.begin(), windows.end(), [&](const OpenWindow &w) {
            return std::string_view(w.Name) == control.Window;
        });
        QWidget *widget = *control.Name ? open->Window->findChild<QWidget *>(control.Name)
                                        : BoardWidget();
        ASSERT_NE(widget, nullptr) << control.Name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name),
                  QString::fromUtf8(control.Spoken));
    }
    EXPECT_FALSE(DescriptionOf(windows[2].Window).isEmpty());
}

TEST_F(MainWindowTest, TheBoardsDescriptionSaysTheLevelAndItsCubes)
{
    EXPECT_EQ(DescriptionOf(BoardWidget()), "Level 1. Cubes: 4 (red 2, green 2).");

    // A move changes neither the level nor the cubes.
    Press(11, 9);
    Press(11, 11);
    EXPECT_EQ(window->game().LevelNo, 1);
    EXPECT_EQ(DescriptionOf(BoardWidget()), "Level 1. Cubes: 4 (red 2, green 2).");

    window->Reactivate();
    Settle();
    ASSERT_EQ(window->game().LevelNo, 2);
    EXPECT_TRUE(DescriptionOf(BoardWidget()).startsWith("Level 2. Cubes: "));

    // A loaded board is described by what it holds; codes that are not one
    // of the five colours are no cubes.
    struct Case {
        const char *Cells;
        const char *Description;
    };
    const Case cases[] = {
        {"YxB*PPY", "Level 2. Cubes: 5 (blue 1, yellow 2, purple 2)."},
        {"*rg", "Level 2. No cubes."},
    };
    QTemporaryDir dir;
    for (const Case &test : cases) {
        Board board{};
        for (int r = FirstCell; r <= LastCell; ++r)
            for (int c = FirstCell; c <= LastCell; ++c)
                board[r][c] = EmptyCell;
        for (int i = 0; test.Cells[i] != '\0'; ++i)
            board[8][5 + i] = test.Cells[i];
        QFile file(dir.filePath("board.pup"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(BoardFileText(board)));
        file.close();

        window->Solved().SetRequest("load|" + file.fileName());
        window->Reactivate();
        Settle();
        ASSERT_EQ(window->game().cubea, board) << test.Cells;
        EXPECT_EQ(DescriptionOf(BoardWidget()), test.Description);
    }
}

// The names of the controls that Tab reaches, in the order it reaches
// them, starting from the one that has the focus when the window opens.
QStringList TabOrder(QWidget &window)
{
    QStringList order;
    window.activateWindow();
    QCoreApplication::processEvents();
    QWidget *first = window.focusWidget();
    if (!first)
        return order;
    QWidget *control = first;
    do {
        order << control->objectName();
        control = control->nextInFocusChain();
        while (control != first && !(control->focusPolicy() & Qt::TabFocus &&
                                     control->isVisibleTo(&window) && control->isEnabled()))
            control = control->nextInFocusChain();
    } while (control != first && order.size() < 20);
    return order;
}

TEST_F(MainWindowTest, TabWalksEveryDialogInReadingOrder)
{
    const std::vector<OpenWindow> windows = OpenEveryWindow(*window);
    const std::map<std::string, QStringList> expected{
        {"frmSolved", {"Command1"}},
        {"frmAbout", {"cmdOK", "cmdSysInfo"}},
        {"LoadForm", {"Drive1", "Dir1", "File1", "OKButton", "CancelButton"}},
        {"SaveForm", {"FilenameBox", "OKButton", "CancelButton"}},
    };
    for (const OpenWindow &open : windows) {
        const auto it = expected.find(open.Name);
        if (it != expected.end()) {
            EXPECT_EQ(TabOrder(*open.Window), it->second) << open.Name;
        }
    }
}

} // namespace
} // namespace talvo
