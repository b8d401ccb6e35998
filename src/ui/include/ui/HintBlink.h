// Shows a hint on the board: the cube to move and the cell where it lands
// blink, painted by the board painter, and afterwards the board shows
// exactly the pixels it showed before. Its timer runs only while it blinks.
#pragma once

#include "game/Board.h"
#include "game/Geometry.h"
#include "game/Jump.h"
#include "render/ColourMarks.h"

#include <QImage>
#include <QObject>
#include <QRegion>
#include <QTimer>

#include <functional>

namespace talvo {

class BoardSurface;

class HintBlink final : public QObject {
    Q_OBJECT

public:
    // Two blinks within a second, each long enough to be seen.
    static constexpr int Flashes = 2;
    static constexpr int PhaseMilliseconds = 250;

    // show asks the window to show a rectangle of the surface again.
    HintBlink(BoardSurface &surface, std::function<void(const QRegion &)> show, QObject *parent = nullptr);

    // Starts blinking this jump of the board as it is shown now: the jump
    // painted as a move paints it, with the marks the board shows, then the
    // board as it was, in turn. A blink under way is stopped first.
    void Start(const Geometry &screen, const Board &board, const Jump &jump, ColourMarks marks);
    // Ends the blink at once with the board as it was.
    void Stop();
    bool Running() const { return m_timer.isActive(); }

private:
    void Step();
    void ShowJump();
    void Restore();

    BoardSurface &m_surface;
    std::function<void(const QRegion &)> m_show;
    QTimer m_timer;
    int m_phase = 0;
    Geometry m_screen;
    Jump m_jump;
    ColourMarks m_marks = ColourMarks::Off;
    Board m_after{};   // the board as the jump would leave it
    QImage m_before;   // the picture before the blink
    QRegion m_changed; // what painting the jump changed
};

} // namespace talvo
