// The board as a screen reader finds it through QAccessible: a table of the
// cells a press acts on, named for what they hold, the cursor's cell the
// focused one, and the events and words that tell of each move.
#include "AccessibleTree.h"
#include "ComfortFixture.h"
#include "support/PrintQString.h"

#include <QAccessible>

namespace talvo {
namespace {

// The events a screen reader listens for are not checked here: without a
// platform bridge (the offscreen platform has none) Qt drops every event
// before any handler sees it. What a screen reader reads when it hears one
// is checked instead.
class ScreenReader : public ComfortTest {
protected:
    QAccessibleInterface *Board() { return QAccessible::queryAccessibleInterface(BoardWidget()); }
    QAccessibleInterface *Cell(int row, int col)
    {
        return Board()->tableInterface()->cellAt(row - 5, col - 4);
    }
    QString NameOf(int row, int col) { return Cell(row, col)->text(QAccessible::Name); }
};

TEST_F(ScreenReader, TheBoardIsATableOfTheCellsAPressActsOn)
{
    QAccessibleInterface *board = Board();
    ASSERT_EQ(board->role(), QAccessible::Table);
    QAccessibleTableInterface *table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 11);
    EXPECT_EQ(table->columnCount(), 17);
    EXPECT_EQ(board->childCount(), 11 * 17);
    EXPECT_EQ(table->cellAt(11, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, 17), nullptr);

    // Level 1: two reds and two greens; a cell knows its place in the table
    // and the table finds it under its own middle.
    EXPECT_EQ(NameOf(5, 4), "empty, row 5, column 4");
    EXPECT_EQ(NameOf(11, 9), "red cube, row 11, column 9");
    EXPECT_EQ(NameOf(10, 10), "green cube, row 10, column 10");
    EXPECT_EQ(NameOf(15, 20), "empty, row 15, column 20");
    QAccessibleInterface *cell = Cell(11, 9);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 6);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 5);
    EXPECT_EQ(cell->parent(), board);
    EXPECT_EQ(board->indexOfChild(cell), 6 * 17 + 5);
    EXPECT_EQ(board->child(6 * 17 + 5), cell);
    const QPoint middle = cell->rect().center();
    EXPECT_EQ(board->childAt(middle.x(), middle.y()), cell);
}

TEST_F(ScreenReader, AMoveRenamesItsTwoCellsAndTellsOfThem)
{
    Press(11, 9);
    Press(11, 11);
    ASSERT_TRUE(window->Solved().isVisible());
    EXPECT_EQ(NameOf(11, 9), "empty, row 11, column 9");
    EXPECT_EQ(NameOf(11, 11), "red cube, row 11, column 11");
    // The level's end is said in words.
    EXPECT_EQ(Board()->text(QAccessible::Name), "Board: Level 1 solved.");

    window->Reactivate();
    Settle();
    EXPECT_EQ(Board()->text(QAccessible::Name), "Board");

    // An ordinary move and its undo, and a new level.
    StartAt(5, 3);
    const Jump first = SolutionOf(5, 3).front();
    const QString from = NameOf(first.FromRow, first.FromCol);
    const QString to = NameOf(first.ToRow, first.ToCol);
    PressJump(first);
    EXPECT_TRUE(NameOf(first.FromRow, first.FromCol).startsWith("empty, "));
    EXPECT_EQ(NameOf(first.ToRow, first.ToCol).section(", ", 0, 0), from.section(", ", 0, 0));
    Key(UndoKey);
    EXPECT_EQ(NameOf(first.FromRow, first.FromCol), from);
    EXPECT_EQ(NameOf(first.ToRow, first.ToCol), to);
}

TEST_F(ScreenReader, TheCursorsCellIsTheFocusedOne)
{
    EXPECT_EQ(Board()->focusChild(), nullptr);
    Key(QKeySequence(Qt::Key_Left)); // shows the cursor at (10, 12)
    EXPECT_EQ(Board()->focusChild(), Cell(10, 12));
    Key(QKeySequence(Qt::Key_Down));
    Key(QKeySequence(Qt::Key_Right));
    Key(QKeySequence(Qt::Key_Right));
    ASSERT_NE(Board()->focusChild(), nullptr);
    EXPECT_EQ(Board()->focusChild()->text(QAccessible::Name), "empty, row 11, column 14");
    EXPECT_TRUE(Cell(11, 14)->state().focused);
    EXPECT_FALSE(Cell(10, 12)->state().focused);

    // A cube selected from the keyboard is the table's selected cell.
    Key(QKeySequence(Qt::Key_Up));
    Key(QKeySequence(Qt::Key_Left));
    Key(QKeySequence(Qt::Key_Left));
    Key(QKeySequence(Qt::Key_Left));
    Key(QKeySequence(Qt::Key_Space));
    EXPECT_EQ(Board()->tableInterface()->selectedCells(),
              QList<QAccessibleInterface *>{Cell(10, 11)});
    EXPECT_TRUE(Cell(10, 11)->state().selected);

    // A mouse press hides the cursor: no cell has the focus.
    PressAt(QPoint(174, 300));
    EXPECT_EQ(Board()->focusChild(), nullptr);
    EXPECT_EQ(Board()->tableInterface()->selectedCellCount(), 0);
}

// A refused move is said in words, as a change of the board's name, and is
// still silent and unseen.
TEST_F(ScreenReader, ARefusedMoveIsSaidInWordsOnly)
{
    struct Case {
        BoardCell Cube; // none: no cube selected
        BoardCell Target;
        const char *Said;
    };
    const Case cases[] = {
        {{0, 0}, {11, 11}, "Board: That move is not allowed."},
        {{11, 9}, {11, 12}, "Board: That move is not allowed."},
        {{11, 10}, {11, 8}, "Board: That move would split the cubes."},
    };
    const QImage before = OnScreen();
    for (const Case &test : cases) {
        SCOPED_TRACE(test.Said);
        if (test.Cube.Row != 0)
            Press(test.Cube.Row, test.Cube.Col);
        EXPECT_EQ(Board()->text(QAccessible::Name), "Board");
        Press(test.Target.Row, test.Target.Col);
        EXPECT_EQ(Board()->text(QAccessible::Name), test.Said);
    }
    EXPECT_EQ(platform.Beeps, 0);
    EXPECT_EQ(OnScreen(), before);
    EXPECT_EQ(window->game().History.Size(), 0u);
}

// What was said is about the command before: an undo after a refusal
// leaves the board its plain name.
TEST_F(ScreenReader, WhatTheBoardSaidEndsWithTheNextCommand)
{
    StartAt(5, 3);
    const Jump first = SolutionOf(5, 3).front();
    PressJump(first);
    Press(first.ToRow, first.ToCol);
    Press(5, 4);
    ASSERT_EQ(Board()->text(QAccessible::Name), "Board: That move is not allowed.");
    Key(UndoKey);
    EXPECT_EQ(Board()->text(QAccessible::Name), "Board");
    EXPECT_EQ(window->game().History.Done(), 0u);
}

TEST_F(ScreenReader, TheHiddenMenuItemsAreNotInTheTreeAndSolvedIsADialog)
{
    const AccessibleTree tree = WalkAccessibleTree(*window);
    const QString all = tree.All.join('\n');
    for (const char *hidden : {"\"Load\"", "\"Save\"", "\"New\""})
        EXPECT_FALSE(all.contains(QLatin1String(hidden))) << hidden << " in\n" << all.toStdString();
    for (const char *shown : {"\"Help\"", "\"About\"", "\"Quit\""})
        EXPECT_TRUE(all.contains(QLatin1String(shown))) << shown << " not in\n" << all.toStdString();

    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window->Solved())->role(),
              QAccessible::Dialog);
}

} // namespace
} // namespace talvo
