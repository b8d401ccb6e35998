// The keyboard cursor on the board: where it stands, whether it is shown,
// and whether the selection was made with it. It is painted over the board's
// picture as the window shows it, never into the picture, so that hiding it
// shows the painters' pixels again exactly.
#pragma once

#include "game/Board.h"
#include "game/Game.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>

#include <optional>

class QImage;

namespace talvo {

// The middle of a cell, where a press on it lands.
QPointF CellMiddle(const Geometry &screen, BoardCell cell);
// A cell's own pixels, its far edge left to the next cell's seam.
QRect CellPixels(const Geometry &screen, BoardCell cell);

class BoardCursor {
public:
    enum class Step { Up, Down, Left, Right };

    // The middle of the cells a press acts on, where the cursor first shows.
    static constexpr BoardCell Start{10, 12};
    // The cells where a press does something: the cursor stays inside them.
    static constexpr int FirstRow = FirstShownRow;
    static constexpr int LastRow = LastPlayableRow;
    static constexpr int FirstCol = FirstShownCol;
    static constexpr int LastCol = LastShownCol;

    // The game must outlive the cursor; its board and selection decide
    // where the selection mark shows.
    explicit BoardCursor(const Game &game);

    // An arrow key: a hidden cursor only shows, where it last stood; a
    // shown one moves one cell, and stays put at an edge. The answer is what
    // the window must show again: the cells the cursor left and entered.
    QRegion Move(Step step);
    // A mouse press on the board: the cursor and the selection mark go
    // until the next arrow key.
    QRegion Hide();

    bool Shown() const { return m_shown; }
    BoardCell Cell() const { return m_cell; }
    // The press just made from the cursor's cell: when it selected a cube,
    // that cube shows the selection mark for as long as it stays selected.
    QRegion NotePress(PressOutcome outcome);
    // The cell that shows the selection mark, if one does.
    std::optional<BoardCell> MarkedCell() const;

    // Paints the cursor and the selection mark onto a piece of the board's
    // picture whose top-left pixel is `at` on the board.
    void PaintOver(QImage &piece, QPoint at) const;

private:
    QRegion Pixels(BoardCell cell) const { return CellPixels(m_game.Screen, cell); }

    const Game &m_game;
    bool m_shown = false;
    BoardCell m_cell = Start;
    bool m_selectedByKey = false;
};

} // namespace talvo
