// The widget that shows the board's persistent picture and reports presses.
#pragma once

#include "game/Board.h"

#include <QPointF>
#include <QWidget>

class QImage;

namespace talvo {

class BoardCursor;
class Game;

class BoardView final : public QWidget {
    Q_OBJECT

public:
    // The image is the board's off-screen picture; it, the game and the
    // cursor must outlive the view. The cursor is shown over the picture.
    BoardView(const QImage &image, const Game &game, const BoardCursor &cursor,
              QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Tells a screen reader the level, how many cubes stand on the board
    // and of which colours. Moves change none of that; starting a level
    // and loading a board do. It also ends an announcement.
    void Describe(int levelNo, const Board &cubea);
    // Says something in words to a screen reader: the board's name says
    // it too until the next Describe or EndAnnouncement.
    void Announce(const QString &words);
    // Puts the plain name back without telling the screen reader, so that
    // the next announcement is a change even when it says the same.
    void EndAnnouncement();
    // The name a screen reader reads for the board.
    QString SpokenName() const;

    // Tells a screen reader of every cell of the table that holds something
    // else than when it was last told: after a move, its two cells; after
    // a new level, a restart or a loaded board, any of them.
    void TellChangedCells();

    // What a cell holds and where, as a screen reader says it.
    QString CellName(BoardCell cell) const;
    // The pixels of a cell on the view, its far edge left to the next cell.
    QRect CellRect(BoardCell cell) const;
    const BoardCursor &Cursor() const { return m_cursor; }

Q_SIGNALS:
    // A mouse button went down at this client-area position. Every button,
    // with any modifier, is reported alike.
    void Pressed(QPointF position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const QImage &m_image;
    const Game &m_game;
    const BoardCursor &m_cursor;
    QString m_announcement;
    Board m_told{}; // the board as a screen reader was last told of it
};

} // namespace talvo
