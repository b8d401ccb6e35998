// The hint, whole: the search for a plan off the user-interface thread, the
// plan kept while the player follows it, the blink of its next move and the
// move shown last. The main window asks for a hint and stops it; it holds
// none of its parts.
#pragma once

#include "game/HintPlan.h"
#include "game/Jump.h"
#include "render/ColourMarks.h"
#include "ui/HintRunner.h"

#include <QObject>
#include <QRegion>
#include <QString>

#include <functional>
#include <optional>

namespace talvo {

class BoardSurface;
class Game;
class HintBlink;

class Hints final : public QObject {
    Q_OBJECT

public:
    // Hints for the game as it stands, blinked on its surface; show asks the
    // window to show a rectangle of the surface again. The search is the
    // solver's unless a test gives another.
    Hints(const Game &game, BoardSurface &surface, std::function<void(const QRegion &)> show,
          QObject *parent = nullptr, HintRunner::SearchFunction search = {});

    // Blinks the next move of the plan the player is following, or searches
    // a new plan for the board shown; a hint under way is stopped first.
    // NoPlan() follows when the search finds none. The blink draws the
    // cubes with these marks.
    void Show(ColourMarks marks);
    // The move Show would blink, asked of the window with MoveWanted at
    // once when the player follows a plan, or once a search finds one;
    // NoPlan() follows when there is none.
    void Make();
    // Ends a hint at once: its blink is taken off the board, its search
    // cancelled and its answer dropped; the search's thread ends on its own
    // moments later, without the caller waiting for it. Anything that may
    // change the board or what is shown comes here first, so an answer
    // never meets a board it was not searched for.
    void Stop();
    // No search runs, not even a cancelled one that has yet to return, no
    // answer is on its way and no blink's timer runs.
    bool Idle() const;

    // The hint shown last, while it blinks and after; none until a hint is
    // shown and again once a new hint is asked for.
    std::optional<Jump> Last() const { return m_last; }
    // The plan's move from the board as it stands, without a search or a
    // blink; none when the board is off the plan.
    std::optional<Jump> PlannedMove() const;

Q_SIGNALS:
    // The search ended without a plan. why says, translated, what keeps
    // the board from being solved at its level; it is empty when the board
    // is one the solver takes and no plan was found in time.
    void NoPlan(const QString &why);
    // A search found a plan this many moves long from the board shown.
    void PlanFound(int moves);
    // Make found its move; the window makes it as the player would.
    void MoveWanted(const Jump &jump);

private:
    void TakeAnswer(const HintAnswer &answer);
    bool BlinkPlannedMove();

    const Game &m_game;
    HintRunner *m_runner;
    HintBlink *m_blink;
    HintPlan m_plan;
    std::optional<Jump> m_last;
    ColourMarks m_marks = ColourMarks::Off;
    bool m_makeAnswer = false; // the search under way is for Make
};

} // namespace talvo
