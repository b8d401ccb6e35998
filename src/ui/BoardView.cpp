// Copies the board's picture to the screen pixel for pixel, with the
// keyboard cursor over it while it is shown, turns mouse presses into
// positions for the game, and names the board and its cells for a screen
// reader.
#include "ui/BoardView.h"

#include "game/ColourNames.h"
#include "game/Game.h"
#include "ui/BoardAccessible.h"
#include "ui/BoardCursor.h"
#include "ui/PaintExposed.h"
#include "ui/TranslatedText.h"
#include "ui/WindowColours.h"

#include <QAccessible>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>

namespace talvo {

BoardView::BoardView(const QImage &image, const Game &game, const BoardCursor &cursor,
                     QWidget *parent)
    : QWidget(parent)
    , m_image(image)
    , m_game(game)
    , m_cursor(cursor)
{
    InstallBoardAccessible();
    // Whatever lies beyond the picture (a window made larger) is the
    // window's white background.
    UseWhiteColours(*this);
    setAutoFillBackground(true);
    // The picture never moves or scales with the window, so a resize
    // needs no repaint of what is already on screen.
    setAttribute(Qt::WA_StaticContents);
    setAccessibleName(tr("Board"));
    // The board takes the keyboard focus, so that a screen reader follows
    // the focus into its cells. It shows no focus frame of its own.
    setFocusPolicy(Qt::StrongFocus);
}

// Only the cubes that the board shows count: the five colours.
void BoardView::Describe(int levelNo, const Board &cubea)
{
    std::array<int, CubeColours.size()> counts{};
    for (int r = FirstCell; r <= LastCell; ++r)
        for (int c = FirstCell; c <= LastCell; ++c)
            for (std::size_t i = 0; i < CubeColours.size(); ++i)
                counts[i] += cubea[r][c] == CubeColours[i] ? 1 : 0;
    int total = 0;
    QStringList colours;
    for (std::size_t i = 0; i < CubeColours.size(); ++i) {
        if (counts[i] == 0)
            continue;
        total += counts[i];
        //: A colour and how many cubes of it there are, e.g. "red 3".
        colours << tr("%1 %2").arg(Translated(ColourNames[i]), QString::number(counts[i]));
    }
    setAccessibleDescription(total == 0 ? tr("Level %1. No cubes.").arg(levelNo)
                                        : tr("Level %1. Cubes: %2 (%3).")
                                              .arg(QString::number(levelNo),
                                                   QString::number(total),
                                                   colours.join(tr(", "))));
    m_announcement.clear();
}

void BoardView::Announce(const QString &words)
{
    m_announcement = words;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void BoardView::EndAnnouncement()
{
    m_announcement.clear();
}

QString BoardView::SpokenName() const
{
    //: The board's name with something said about it, e.g. "Board: Level 3 solved."
    return m_announcement.isEmpty() ? accessibleName()
                                    : tr("%1: %2").arg(accessibleName(), m_announcement);
}

void BoardView::TellChangedCells()
{
    for (int r = BoardCursor::FirstRow; r <= BoardCursor::LastRow; ++r)
        for (int c = BoardCursor::FirstCol; c <= BoardCursor::LastCol; ++c)
            if (m_told[r][c] != m_game.cubea[r][c])
                TellCellChanged(*this, {r, c});
    m_told = m_game.cubea;
}

QString BoardView::CellName(BoardCell cell) const
{
    const char code = m_game.cubea[cell.Row][cell.Col];
    const auto colour = std::find(CubeColours.begin(), CubeColours.end(), code);
    QString what;
    if (code == EmptyCell) {
        what = tr("empty");
    } else if (colour != CubeColours.end()) {
        const auto index = static_cast<std::size_t>(colour - CubeColours.begin());
        //: A cube of one colour, e.g. "red cube".
        what = tr("%1 cube").arg(Translated(ColourNames[index]));
    } else {
        //: A cell that holds a code of no colour, from a board file.
        what = tr("unknown");
    }
    //: What a cell holds and where, e.g. "red cube, row 7, column 9".
    return tr("%1, row %2, column %3").arg(what).arg(cell.Row).arg(cell.Col);
}

QRect BoardView::CellRect(BoardCell cell) const
{
    return CellPixels(m_game.Screen, cell);
}

QSize BoardView::sizeHint() const
{
    return m_image.size();
}

// The cursor is painted over a copy of what is exposed, so the picture
// itself keeps only what the painters drew.
void BoardView::paintEvent(QPaintEvent *event)
{
    if (!m_cursor.Shown()) {
        PaintExposed(*this, *event, m_image);
        return;
    }
    const QRect exposed = event->rect() & m_image.rect();
    if (exposed.isEmpty())
        return;
    QImage shown = m_image.copy(exposed);
    m_cursor.PaintOver(shown, exposed.topLeft());
    QPainter(this).drawImage(exposed.topLeft(), shown);
}

void BoardView::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT Pressed(event->position());
}

// The second press of a double click is a press like any other.
void BoardView::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_EMIT Pressed(event->position());
}

} // namespace talvo
