// The cursor's moves within the cells a press acts on, and its painting over
// the board's picture.
#include "ui/BoardCursor.h"

#include "render/CursorPainter.h"
#include "render/ShiftedCanvas.h"
#include "surface/ImageCanvas.h"

#include <QImage>

#include <algorithm>

namespace talvo {

QPointF CellMiddle(const Geometry &g, BoardCell cell)
{
    return {g.CellLeft(cell.Col) + g.CellSize / 2.0, g.CellTop(cell.Row) + g.CellSize / 2.0};
}

QRect CellPixels(const Geometry &g, BoardCell cell)
{
    return {g.CellLeft(cell.Col), g.CellTop(cell.Row), g.CellSize, g.CellSize};
}

BoardCursor::BoardCursor(const Game &game)
    : m_game(game)
{
}

QRegion BoardCursor::Move(Step step)
{
    QRegion changed = Pixels(m_cell);
    if (!m_shown) {
        m_shown = true;
        // The selection mark comes back with the cursor only for a
        // selection the cursor made, and a mouse press forgets that.
        return changed;
    }
    switch (step) {
    case Step::Up:
        m_cell.Row = std::max(m_cell.Row - 1, FirstRow);
        break;
    case Step::Down:
        m_cell.Row = std::min(m_cell.Row + 1, LastRow);
        break;
    case Step::Left:
        m_cell.Col = std::max(m_cell.Col - 1, FirstCol);
        break;
    case Step::Right:
        m_cell.Col = std::min(m_cell.Col + 1, LastCol);
        break;
    }
    return changed | Pixels(m_cell);
}

QRegion BoardCursor::Hide()
{
    if (!m_shown)
        return {};
    QRegion changed = Pixels(m_cell);
    if (const std::optional<BoardCell> marked = MarkedCell())
        changed |= Pixels(*marked);
    m_shown = false;
    m_selectedByKey = false;
    return changed;
}

QRegion BoardCursor::NotePress(PressOutcome outcome)
{
    if (outcome != PressOutcome::Selected)
        return {};
    QRegion changed = Pixels(m_cell);
    if (const std::optional<BoardCell> marked = MarkedCell())
        changed |= Pixels(*marked);
    m_selectedByKey = true;
    return changed;
}

// The game's selection, while it names a cell that holds something a press
// selects (after a move it names the empty cell the cube left).
std::optional<BoardCell> BoardCursor::MarkedCell() const
{
    if (!m_shown || !m_selectedByKey)
        return std::nullopt;
    const BoardCell selected{m_game.SelRow, m_game.SelCol};
    if (selected.Row < FirstRow || selected.Row > LastRow || selected.Col < FirstCol ||
        selected.Col > LastCol || m_game.cubea[selected.Row][selected.Col] == EmptyCell)
        return std::nullopt;
    return selected;
}

void BoardCursor::PaintOver(QImage &piece, QPoint at) const
{
    if (!m_shown)
        return;
    ImageCanvas pixels(piece);
    ShiftedCanvas canvas(pixels, -at.x(), -at.y());
    if (const std::optional<BoardCell> marked = MarkedCell())
        DrawSelectionMark(canvas, m_game.Screen, *marked);
    DrawCursor(canvas, m_game.Screen, m_cell);
}


} // namespace talvo
