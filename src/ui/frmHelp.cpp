// The help window's labels, its example cubes and how it is shown.
#include "ui/frmHelp.h"

#include "game/Board.h"
#include "render/ColourMarks.h"
#include "render/TwipCanvas.h"
#include "surface/ImageCanvas.h"
#include "ui/AppIcon.h"
#include "ui/BringToFront.h"
#include "ui/FitText.h"
#include "ui/PaintExposed.h"
#include "ui/PlaceControl.h"
#include "ui/Twips.h"
#include "ui/UiFont.h"
#include "ui/WindowColours.h"

#include <QAction>
#include <QLabel>
#include <QPaintEvent>
#include <QPalette>

namespace talvo {

namespace {

// The restored window, in twips from the screen's top-left.
constexpr QRect RestoredTwips = TwipsRect(1080, 2085, 8400, 6585);

struct LabelLayout {
    const char *Name;
    const char *Caption;
    int Left, Top, Width, Height; // twips
    bool Large;                   // 12 point rule text, else the window's font
};

// The marks that name the cube and the cell of the two examples.
//: The mark under cube A of an example; its spaces cover the cells to its right.
constexpr const char *MarkA = QT_TRANSLATE_NOOP("talvo::frmHelp", "A.                   ");
//: The mark in the empty cell B of an example.
constexpr const char *MarkB = QT_TRANSLATE_NOOP("talvo::frmHelp", "B.");

// In reading order. The captions are exact, trailing spaces included: the
// "A." marks are 21 characters wide.
constexpr LabelLayout Labels[] = {
    {"Label1",
     QT_TRANSLATE_NOOP("talvo::frmHelp",
                       "The object is to get all the cubes of the same color together."),
     480, 120, 7335, 375, true},
    {"Label2",
     QT_TRANSLATE_NOOP("talvo::frmHelp",
                       "Cubes move by jumping up, down, left or right over another cube."),
     360, 1920, 7935, 375, true},
    {"Label7", MarkB, 3960, 2640, 3495, 255, false},
    {"Label6", MarkA, 2040, 3120, 3495, 255, false},
    {"Label8", QT_TRANSLATE_NOOP("talvo::frmHelp", "Example: Cube A can jump to point B. "),
     1200, 3480, 6975, 255, false},
    {"Label9", MarkB, 8160, 4440, 975, 255, false},
    {"Label3", QT_TRANSLATE_NOOP("talvo::frmHelp", "These cubes are broken and not allowed."),
     2160, 4680, 1935, 735, false},
    {"Label10", MarkA, 5640, 5040, 3495, 255, false},
    {"Label11", QT_TRANSLATE_NOOP("talvo::frmHelp", "Example: Cube A cannot jump to point B. "),
     4680, 5400, 3495, 255, false},
    {"Label5",
     QT_TRANSLATE_NOOP("talvo::frmHelp", "No move can be made that will \"break\" up the cubes. "
                                         "All cubes must stay connected."),
     240, 5640, 3975, 1215, true},
    {"Label4", QT_TRANSLATE_NOOP("talvo::frmHelp", "A  cube can never jump over a hole."), 4560,
     5880, 4335, 375, true},
};

// The picture grid: 600-twip cells, the cell of column c, row r at
// (600 c - 2394, 600 r - 2994), bevels of 52 one-twip steps.
constexpr int CellTwips = 600;
constexpr int BevelTwips = 52;
constexpr int LeftOffsetTwips = -2394;
constexpr int TopOffsetTwips = -2994;

struct ExampleCube {
    int Col, Row;
    char Code;
};

// In painting order.
constexpr ExampleCube Cubes[] = {
    // The goal: one colour to a column.
    {5, 6, Red}, {5, 7, Red}, {6, 6, Green}, {6, 7, Green}, {7, 6, Blue}, {7, 7, Blue},
    // A legal jump: A is the red cube, B the empty cell right of the blue one.
    {7, 9, Red}, {8, 9, Green}, {9, 9, Blue},
    // A broken pair, touching only at a corner.
    {5, 12, Red}, {6, 13, Green},
    // A jump that the hole in column 15 blocks.
    {13, 12, Red}, {14, 12, Green}, {16, 12, Blue},
};

} // namespace

frmHelp::frmHelp(ColourMarks marks, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_picture(RestoredTwips.size(), QImage::Format_RGB32)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Talvo Help"));
    setWindowIcon(AppIcon());
    setFont(UiFont(DefaultPoints, true));
    // The page reads like a document, so it takes the desktop's colours for
    // a window's content (Qt's Base and Text roles), and its labels too.
    UseWindowColours(*this);
    // Nothing moves when the window is resized: what is on screen stays.
    setAttribute(Qt::WA_StaticContents);
    setGeometry(RestoredTwips);

    setAccessibleDescription(
        tr("Pictures of coloured cubes show the goal, a jump that is allowed, two cubes "
           "that are broken apart and a jump that a hole blocks."));
    CreateLabels();
    Form_Load(marks);

    // Escape closes the page, as it closes a dialog.
    auto *close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void frmHelp::CreateLabels()
{
    for (const LabelLayout &layout : Labels) {
        auto *label = PlaceControl(new QLabel(tr(layout.Caption), this),
                                   layout.Name,
                                   TwipsRect(layout.Left, layout.Top, layout.Width, layout.Height));
        if (layout.Large)
            label->setFont(UiFont(LargePoints, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        FitTextToBox(*label);
        // A screen reader says what the marks stand for, not the letters.
        if (layout.Caption == MarkA)
            label->setAccessibleName(tr("Cube A"));
        else if (layout.Caption == MarkB)
            label->setAccessibleName(tr("Point B"));
    }
}

// Paints the example cubes once; cells without a cube keep the background.
// The marks are the board's, scaled to the larger cubes.
void frmHelp::Form_Load(ColourMarks marks)
{
    m_picture.fill(palette().color(QPalette::Window));
    ImageCanvas pixels(m_picture);
    TwipCanvas twips(pixels);
    for (const ExampleCube &cube : Cubes) {
        PaintMarkedCube(twips, CellTwips * cube.Col + LeftOffsetTwips, CellTwips * cube.Row + TopOffsetTwips,
                        CellTwips, BevelTwips, cube.Code, marks);
    }
}

void frmHelp::ShowModeless()
{
    if (isVisible()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        BringToFront(*this);
        return;
    }
    showMaximized();
}

// Copies the stored picture; the labels are widgets of their own.
void frmHelp::paintEvent(QPaintEvent *event)
{
    PaintExposed(*this, *event, m_picture);
}

} // namespace talvo
