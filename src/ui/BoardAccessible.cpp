// The board's table and its cells, as Qt's item views expose theirs: a cell
// is an interface of its own, made when first asked for and kept in the
// accessibility cache until the board goes.
#include "ui/BoardAccessible.h"

#include "ui/BoardCursor.h"
#include "ui/BoardView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace talvo {

namespace {

constexpr int Rows = BoardCursor::LastRow - BoardCursor::FirstRow + 1;
constexpr int Columns = BoardCursor::LastCol - BoardCursor::FirstCol + 1;

BoardCell CellAt(int index)
{
    return {BoardCursor::FirstRow + index / Columns, BoardCursor::FirstCol + index % Columns};
}

int IndexOf(BoardCell cell)
{
    return (cell.Row - BoardCursor::FirstRow) * Columns + (cell.Col - BoardCursor::FirstCol);
}

bool InTable(BoardCell cell)
{
    return cell.Row >= BoardCursor::FirstRow && cell.Row <= BoardCursor::LastRow &&
           cell.Col >= BoardCursor::FirstCol && cell.Col <= BoardCursor::LastCol;
}

class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(BoardView &view, int index)
        : m_view(&view)
        , m_index(index)
    {
    }

    int Index() const { return m_index; }
    bool Of(const BoardView &view) const { return m_view == &view; }

    bool isValid() const override { return !m_view.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view->window()->windowHandle(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return table(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_view->CellName(CellAt(m_index)) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const QRect pixels = m_view->CellRect(CellAt(m_index));
        return {m_view->mapToGlobal(pixels.topLeft()), pixels.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.focused = m_view->Cursor().Shown() && m_view->Cursor().Cell() == CellAt(m_index);
        state.selected = isSelected();
        state.invisible = !m_view->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    // The cube a key selected is the selected cell.
    bool isSelected() const override
    {
        const std::optional<BoardCell> marked = m_view->Cursor().MarkedCell();
        return marked && *marked == CellAt(m_index);
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_index % Columns; }
    int rowIndex() const override { return m_index / Columns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override
    {
        return QAccessible::queryAccessibleInterface(m_view.data());
    }

private:
    QPointer<BoardView> m_view;
    int m_index;
};

class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(BoardView &view)
        : QAccessibleWidget(&view, QAccessible::Table)
        , m_cells(Rows * Columns, 0)
    {
    }

    ~BoardTable() override
    {
        for (const QAccessible::Id id : m_cells)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Rows * Columns; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= Rows * Columns)
            return nullptr;
        QAccessible::Id &id = m_cells[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(View(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *cell = dynamic_cast<const CellAccessible *>(child);
        return cell && cell->Of(View()) ? cell->Index() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = View().mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < Rows * Columns; ++i)
            if (View().CellRect(CellAt(i)).contains(local))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!View().Cursor().Shown())
            return nullptr;
        return child(IndexOf(View().Cursor().Cell()));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return View().SpokenName();
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= Rows || column < 0 || column >= Columns)
            return nullptr;
        return child(row * Columns + column);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        if (const std::optional<BoardCell> marked = View().Cursor().MarkedCell())
            return {child(IndexOf(*marked))};
        return {};
    }
    QString columnDescription(int column) const override
    {
        return BoardView::tr("column %1").arg(BoardCursor::FirstCol + column);
    }
    QString rowDescription(int row) const override
    {
        return BoardView::tr("row %1").arg(BoardCursor::FirstRow + row);
    }
    // Whole rows and columns are never selected: a press selects one cube.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Columns; }
    int rowCount() const override { return Rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells read the board whenever they are asked: nothing to update.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    BoardView &View() const { return *static_cast<BoardView *>(widget()); }

    mutable std::vector<QAccessible::Id> m_cells; // 0 until a cell is first asked for
};

QAccessibleInterface *CreateBoardTable(const QString &className, QObject *object)
{
    if (className == QLatin1String(BoardView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new BoardTable(*static_cast<BoardView *>(object));
    return nullptr;
}

void TellCell(BoardView &view, QAccessible::Event type, BoardCell cell)
{
    if (!InTable(cell))
        return;
    QAccessibleEvent event(&view, type);
    event.setChild(IndexOf(cell));
    QAccessible::updateAccessibility(&event);
}

void TellDataChanged(BoardView &view, int row, int column)
{
    QAccessibleTableModelChangeEvent event(&view, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(row);
    event.setFirstColumn(column);
    event.setLastRow(row);
    event.setLastColumn(column);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallBoardAccessible()
{
    QAccessible::installFactory(&CreateBoardTable);
}

void TellCellChanged(BoardView &view, BoardCell cell)
{
    if (!InTable(cell))
        return;
    TellCell(view, QAccessible::NameChanged, cell);
    const int index = IndexOf(cell);
    TellDataChanged(view, index / Columns, index % Columns);
}

void TellCursorMoved(BoardView &view)
{
    if (view.Cursor().Shown())
        TellCell(view, QAccessible::Focus, view.Cursor().Cell());
}

} // namespace talvo
