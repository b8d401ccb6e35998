// The blink: the jump painted by DrawMove and taken off again by putting
// back the pixels it changed.
#include "ui/HintBlink.h"

#include "render/BoardPainter.h"
#include "surface/BoardSurface.h"

#include <utility>

namespace talvo {

HintBlink::HintBlink(BoardSurface &surface, std::function<void(const QRegion &)> show, QObject *parent)
    : QObject(parent)
    , m_surface(surface)
    , m_show(std::move(show))
{
    m_timer.setInterval(PhaseMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &HintBlink::Step);
}

void HintBlink::Start(const Geometry &screen, const Board &board, const Jump &jump, ColourMarks marks)
{
    Stop();
    m_screen = screen;
    m_jump = jump;
    m_marks = marks;
    m_after = board;
    ApplyJump(m_after, jump);
    m_before = m_surface.image().copy();
    m_changed = QRegion();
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

// Odd phases show the board as it was, even ones the jump; the last phase
// leaves the board as it was and the timer stopped.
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
    DrawMove(m_surface.canvas(), m_after, m_screen, {m_jump.FromRow, m_jump.FromCol},
             {m_jump.ToRow, m_jump.ToCol}, m_marks);
    const QRegion changed = m_surface.TakeChanged();
    m_changed |= changed;
    m_show(changed);
}

void HintBlink::Restore()
{
    for (const QRect &box : m_changed)
        m_surface.PutPixels(m_before.copy(box), box.topLeft());
    m_show(m_surface.TakeChanged());
}

} // namespace talvo
