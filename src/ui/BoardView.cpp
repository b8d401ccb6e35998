// Copies the board's picture to the screen pixel for pixel and turns mouse
// presses into positions for the game.
#include "ui/BoardView.h"

#include "ui/PaintExposed.h"
#include "ui/WindowColours.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStringList>

#include <array>

namespace talvo {

namespace {

// The colours in the painters' order, named for a screen reader.
constexpr std::array<const char *, CubeColours.size()> ColourNames{
    QT_TRANSLATE_NOOP("talvo::BoardView", "red"), QT_TRANSLATE_NOOP("talvo::BoardView", "green"),
    QT_TRANSLATE_NOOP("talvo::BoardView", "blue"), QT_TRANSLATE_NOOP("talvo::BoardView", "yellow"),
    QT_TRANSLATE_NOOP("talvo::BoardView", "purple")};

} // namespace

BoardView::BoardView(const QImage &image, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
{
    // Whatever lies beyond the picture (a window made larger) is the
    // window's white background.
    UseWhiteColours(*this);
    setAutoFillBackground(true);
    // The picture never moves or scales with the window, so a resize
    // needs no repaint of what is already on screen.
    setAttribute(Qt::WA_StaticContents);
    setAccessibleName(tr("Board"));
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
        colours << tr("%1 %2").arg(tr(ColourNames[i]), QString::number(counts[i]));
    }
    setAccessibleDescription(total == 0 ? tr("Level %1. No cubes.").arg(levelNo)
                                        : tr("Level %1. Cubes: %2 (%3).")
                                              .arg(QString::number(levelNo),
                                                   QString::number(total),
                                                   colours.join(tr(", "))));
}

QSize BoardView::sizeHint() const
{
    return m_image.size();
}

void BoardView::paintEvent(QPaintEvent *event)
{
    PaintExposed(*this, *event, m_image);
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
