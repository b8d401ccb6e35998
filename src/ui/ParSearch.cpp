// The par's worker thread: started per deal, at the lowest priority, and
// joined on the user-interface thread once its end arrives or when it is
// cancelled. The bounds live here under a mutex, where the search and a
// solution offered by the window both narrow them; once they meet, the
// search is stopped, as nothing is left to prove.
#include "ui/ParSearch.h"

#include "platform/ThreadPriority.h"

#include <QMetaObject>

#include <algorithm>
#include <system_error>
#include <utility>

namespace talvo {

ParSearch::ParSearch(QObject *parent, SearchFunction search)
    : QObject(parent)
    , m_search(search ? std::move(search)
                      : [](int level, const Board &board, const solver::ShortestHooks &hooks) {
                            return solver::FindShortest(level, board, hooks);
                        })
{
}

ParSearch::~ParSearch()
{
    Cancel();
}

void ParSearch::Start(int level, const Board &board)
{
    Cancel();
    m_cancel.store(false);
    std::uint64_t search = 0;
    {
        const std::lock_guard lock(m_mutex);
        search = ++m_current;
        m_known = ParKnowledge{ParKnowledge::Stage::Searching, 0, std::nullopt};
    }
    try {
        m_thread = std::thread([this, search, level, board] { Run(search, level, board); });
    } catch (const std::system_error &) {
        // No thread to be had: the par stays unknown.
        const std::lock_guard lock(m_mutex);
        m_known = {};
    }
    Q_EMIT Changed();
}

void ParSearch::Cancel()
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_current;
        m_known = {};
    }
    if (!m_thread.joinable())
        return;
    m_cancel.store(true);
    m_thread.join();
}

void ParSearch::OfferSolution(int moves)
{
    std::uint64_t search = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (m_known.Now != ParKnowledge::Stage::Searching && m_known.Now != ParKnowledge::Stage::Stopped)
            return;
        search = m_current;
    }
    Update(search, [moves](ParKnowledge &known) { known.Upper = std::min(known.Upper.value_or(moves), moves); });
}

ParKnowledge ParSearch::Known() const
{
    const std::lock_guard lock(m_mutex);
    return m_known;
}

std::optional<int> ParSearch::ProvenLength() const
{
    const std::lock_guard lock(m_mutex);
    if (m_known.Now != ParKnowledge::Stage::Proven)
        return std::nullopt;
    return m_known.Lower;
}

// The thread's body. Nothing thrown leaves it: a search that fails leaves
// the par unknown, as if the board were one the solver does not take.
void ParSearch::Run(std::uint64_t search, int level, const Board &board)
{
    RunOnlyWhenIdle();
    std::optional<solver::ShortestOutcome> outcome;
    try {
        solver::ShortestHooks hooks;
        hooks.Lower = [this, search](int lower) {
            Update(search, [lower](ParKnowledge &known) { known.Lower = std::max(known.Lower, lower); });
        };
        hooks.Upper = [this, search](int upper) {
            Update(search, [upper](ParKnowledge &known) {
                known.Upper = std::min(known.Upper.value_or(upper), upper);
            });
        };
        hooks.Cancel = &m_cancel;
        outcome = m_search(level, board, hooks);
    } catch (...) {
        outcome.reset();
    }
    try {
        Conclude(search, outcome);
    } catch (...) {
        // The end could not be handed over; the next start or cancel joins.
    }
}

// Any thread. A proof ends the search; the window hears of each change.
void ParSearch::Update(std::uint64_t search, const std::function<void(ParKnowledge &)> &change)
{
    {
        const std::lock_guard lock(m_mutex);
        if (search != m_current)
            return;
        change(m_known);
        if (m_known.Upper && m_known.Lower >= *m_known.Upper) {
            m_known.Now = ParKnowledge::Stage::Proven;
            m_known.Lower = *m_known.Upper;
            m_cancel.store(true);
        }
    }
    // The queued call dies with this object, and the object waits for the
    // thread before it goes.
    QMetaObject::invokeMethod(
        this,
        [this, search] {
            // Only this thread changes the number, so it reads it unlocked.
            if (search == m_current)
                Q_EMIT Changed();
        },
        Qt::QueuedConnection);
}

// On the search's thread as it ends: what it leaves known.
void ParSearch::Conclude(std::uint64_t search, std::optional<solver::ShortestOutcome> outcome)
{
    {
        const std::lock_guard lock(m_mutex);
        if (search != m_current)
            return;
        if (!outcome || *outcome == solver::ShortestOutcome::NotTaken)
            m_known = {};
        else if (m_known.Now == ParKnowledge::Stage::Searching)
            m_known.Now = ParKnowledge::Stage::Stopped;
    }
    QMetaObject::invokeMethod(this, [this, search] { Finish(search); }, Qt::QueuedConnection);
}

void ParSearch::Finish(std::uint64_t search)
{
    {
        const std::lock_guard lock(m_mutex);
        if (search != m_current)
            return;
    }
    m_thread.join();
    Q_EMIT Changed();
}

} // namespace talvo
