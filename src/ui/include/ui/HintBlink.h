// Shows a hint on the board: the cube to move and the cell where it lands
// blink, painted by the cube painter, and afterwards the two cells show
// exactly the pixels they showed before. Its timer runs only while it blinks.
#pragma once

#include "game/Board.h"
#include "game/Geometry.h"
#include "game/Jump.h"

#include <QImage>
#include <QObject>
#include <QRect>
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

    // repaint asks the window to show a rectangle of the surface again.
    HintBlink(BoardSurface &surface, std::function<void(const QRect &)> repaint,
              QObject *parent = nullptr);

    // Starts blinking this jump of the board as it is shown now: the cube's
    // cell empty and the cube in the landing cell, then the board as it is,
    // in turn. A blink under way is stopped first.
    void Start(const Geometry &screen, const Board &board, const Jump &jump);
    // Ends the blink at once with the two cells as they were.
    void Stop();
    bool Running() const { return m_timer.isActive(); }

private:
    void Step();
    void ShowJump();
    void Restore();

    BoardSurface &m_surface;
    std::function<void(const QRect &)> m_repaint;
    QTimer m_timer;
    int m_phase = 0;
    Geometry m_screen;
    char m_code = EmptyCell;
    QRect m_fromCell;
    QRect m_toCell;
    QImage m_fromPixels;
    QImage m_toPixels;
};

} // namespace talvo
