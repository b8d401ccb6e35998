// The hint: a plan searched once and followed, its next move blinked.
#include "ui/Hints.h"

#include "game/Game.h"
#include "ui/HintBlink.h"
#include "ui/TranslatedText.h"

#include <utility>

namespace talvo {

Hints::Hints(const Game &game, BoardSurface &surface, std::function<void(const QRegion &)> show,
             QObject *parent, HintRunner::SearchFunction search)
    : QObject(parent)
    , m_game(game)
    , m_runner(new HintRunner(this, std::move(search)))
    , m_blink(new HintBlink(surface, std::move(show), this))
{
    connect(m_runner, &HintRunner::Answered, this, &Hints::TakeAnswer);
}

void Hints::Show(ColourMarks marks)
{
    Stop();
    m_marks = marks;
    m_last.reset();
    if (!BlinkPlannedMove())
        m_runner->Start(m_game.LevelType, m_game.cubea);
}

void Hints::Make()
{
    Stop();
    m_last.reset();
    if (const std::optional<Jump> next = PlannedMove()) {
        Q_EMIT MoveWanted(*next);
        return;
    }
    m_makeAnswer = true;
    m_runner->Start(m_game.LevelType, m_game.cubea);
}

void Hints::Stop()
{
    m_makeAnswer = false;
    m_runner->Cancel();
    m_blink->Stop();
}

bool Hints::Idle() const
{
    return !m_runner->Running() && !m_blink->Running();
}

std::optional<Jump> Hints::PlannedMove() const
{
    return m_plan.NextFor(m_game.LevelType, m_game.cubea);
}

// Anything that changed the board since cancelled the search, so the plan
// starts from the board shown.
void Hints::TakeAnswer(const HintAnswer &answer)
{
    switch (answer.Search.Result) {
    case solver::HintSearchResult::Outcome::Cancelled:
        break;
    case solver::HintSearchResult::Outcome::NotFound:
        m_makeAnswer = false;
        Q_EMIT NoPlan(answer.Search.Refusal.Empty() ? QString() : Translated(answer.Search.Refusal));
        break;
    case solver::HintSearchResult::Outcome::Found:
        m_plan.Set(answer.Level, answer.Start, answer.Search.Moves);
        Q_EMIT PlanFound(static_cast<int>(answer.Search.Moves.size()));
        if (!std::exchange(m_makeAnswer, false))
            BlinkPlannedMove();
        else if (const std::optional<Jump> next = PlannedMove())
            Q_EMIT MoveWanted(*next);
        break;
    }
}

// Blinks the plan's move from the board shown, if the board lies on it.
bool Hints::BlinkPlannedMove()
{
    const std::optional<Jump> next = PlannedMove();
    if (!next)
        return false;
    m_last = next;
    m_blink->Start(m_game.Screen, m_game.cubea, *next, m_marks);
    return true;
}

} // namespace talvo
