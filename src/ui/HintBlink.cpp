// The blink: the jump painted and taken off again, then the saved pixels.
#include "ui/HintBlink.h"

#include "surface/BoardSurface.h"
#include "render/CubePainter.h"

#include <utility>

namespace talvo {

namespace {

// Every pixel a painter may touch for a cell: an empty cell is painted up
// to its far edge.
QRect CellRect(const Geometry &screen, int row, int col)
{
    return {screen.CellLeft(col), screen.CellTop(row), screen.CellSize + 1, screen.CellSize + 1};
}

} // namespace

HintBlink::HintBlink(BoardSurface &surface, std::function<void(const QRect &)> repaint,
                     QObject *parent)
    : QObject(parent)
    , m_surface(surface)
    , m_repaint(std::move(repaint))
{
    m_timer.setInterval(PhaseMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &HintBlink::Step);
}

void HintBlink::Start(const Geometry &screen, const Board &board, const Jump &jump)
{
    Stop();
    m_screen = screen;
    m_code = board[jump.FromRow][jump.FromCol];
    m_fromCell = CellRect(screen, jump.FromRow, jump.FromCol);
    m_toCell = CellRect(screen, jump.ToRow, jump.ToCol);
    m_fromPixels = m_surface.Pixels(m_fromCell);
    m_toPixels = m_surface.Pixels(m_toCell);
    m_phase = 0;
    ShowJump();
    m_timer.start();
}

void HintBlink::Stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    Restore();
}

// Odd phases show the board as it is, even ones the jump; the last phase
// leaves the board as it is and the timer stopped.
void HintBlink::Step()
{
    ++m_phase;
    if (m_phase % 2 == 1) {
        Restore();
        if (m_phase == 2 * Flashes - 1)
            m_timer.stop();
    } else {
        ShowJump();
    }
}

void HintBlink::ShowJump()
{
    Canvas &canvas = m_surface.canvas();
    PaintEmptyCell(canvas, m_fromCell.x(), m_fromCell.y(), m_screen.CellSize);
    PaintCube(canvas, m_toCell.x(), m_toCell.y(), m_screen.CellSize, m_screen.BevelWidth, m_code);
    m_repaint(m_fromCell);
    m_repaint(m_toCell);
}

void HintBlink::Restore()
{
    m_surface.PutPixels(m_fromPixels, m_fromCell.topLeft());
    m_surface.PutPixels(m_toPixels, m_toCell.topLeft());
    m_repaint(m_fromCell);
    m_repaint(m_toCell);
}

} // namespace talvo
