// The par's worker thread. Its state lives in a job that the thread and the
// object share, so that the thread never waits for the object: the bounds,
// under a mutex, where the search and a solution offered by the window both
// narrow them (once they meet, nothing is left to prove and the search is
// stopped), and the object to tell, which the object takes back when it
// goes. A thread at the lowest priority gets no processor time while others
// keep every core busy, so a cancelled one can take seconds to notice its
// flag: the window never waits for it, and the next search waits for it to
// end instead, so that there is only ever one.
#include "ui/ParSearch.h"

#include "platform/ThreadPriority.h"

#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <utility>

namespace talvo {

namespace {

// How long the object's end waits for a cancelled search to notice.
constexpr std::chrono::milliseconds EndGrace{50};

} // namespace

struct ParJob {
    explicit ParJob(ParSearch *owner)
        : Owner(owner)
    {
    }

    std::atomic<bool> Cancel{false};
    std::mutex Mutex;
    // Guarded by Mutex.
    ParKnowledge Known{ParKnowledge::Stage::Searching, 0, std::nullopt};
    bool Done = false; // the thread has returned
    ParSearch *Owner;  // null once the object has let the job go
    std::condition_variable DoneChanged;

    // Any thread: narrows the bounds, stops the search once they meet, and
    // calls `tell` on the owner's thread.
    template <typename Change, typename Tell>
    void Update(Change change, Tell tell)
    {
        const std::lock_guard lock(Mutex);
        change(Known);
        const bool open = Known.Now == ParKnowledge::Stage::Searching || Known.Now == ParKnowledge::Stage::Stopped;
        if (open && Known.Upper && Known.Lower >= *Known.Upper) {
            Known.Now = ParKnowledge::Stage::Proven;
            Known.Lower = *Known.Upper;
            Cancel.store(true);
        }
        // Posted under the mutex, so never after the owner let go; a call
        // still queued goes with the owner.
        if (Owner)
            QMetaObject::invokeMethod(Owner, tell, Qt::QueuedConnection);
    }
};

namespace {

void NarrowLower(ParKnowledge &known, int lower)
{
    known.Lower = std::max(known.Lower, lower);
}

void NarrowUpper(ParKnowledge &known, int upper)
{
    known.Upper = std::min(known.Upper.value_or(upper), upper);
}

// The thread's body; it touches nothing but the job. Nothing thrown leaves
// it: a search that fails leaves the par unknown, as for a board the
// solver does not take.
void RunJob(const std::shared_ptr<ParJob> &job, const ParSearch::SearchFunction &search, int level,
            const Board &board, const std::function<void()> &notify, const std::function<void()> &ended)
{
    std::optional<solver::ShortestOutcome> outcome;
    try {
        solver::ShortestHooks hooks;
        hooks.Lower = [&](int lower) { job->Update([lower](ParKnowledge &k) { NarrowLower(k, lower); }, notify); };
        hooks.Upper = [&](int upper) { job->Update([upper](ParKnowledge &k) { NarrowUpper(k, upper); }, notify); };
        hooks.Cancel = &job->Cancel;
        outcome = search(level, board, hooks);
    } catch (...) {
        outcome.reset();
    }
    const auto conclude = [&outcome](ParKnowledge &known) {
        if (!outcome || *outcome == solver::ShortestOutcome::NotTaken)
            known = {};
        else if (known.Now == ParKnowledge::Stage::Searching)
            known.Now = ParKnowledge::Stage::Stopped;
    };
    try {
        job->Update(conclude, ended);
    } catch (...) {
        // The end could not be handed over; the object's end joins.
    }
    const std::lock_guard lock(job->Mutex);
    job->Done = true;
    job->DoneChanged.notify_all();
}

} // namespace

ParSearch::ParSearch(QObject *parent, SearchFunction search)
    : QObject(parent)
    , m_search(search ? std::move(search)
                      : [](int level, const Board &board, const solver::ShortestHooks &hooks) {
                            RunOnlyWhenIdle();
                            return solver::FindShortest(level, board, hooks);
                        })
{
}

ParSearch::~ParSearch()
{
    Drop();
    if (!m_thread.joinable())
        return;
    bool done = false;
    {
        std::unique_lock lock(m_running->Mutex);
        done = m_running->DoneChanged.wait_for(lock, EndGrace, [this] { return m_running->Done; });
        m_running->Owner = nullptr;
    }
    if (done)
        m_thread.join();
    else
        m_thread.detach(); // cancelled; it ends at its next look at the flag
}

void ParSearch::Start(int level, const Board &board)
{
    Drop();
    m_pending = Deal{level, board};
    if (!m_thread.joinable())
        Launch();
    Q_EMIT Changed();
}

void ParSearch::Cancel()
{
    Drop();
}

void ParSearch::Drop()
{
    if (m_current)
        m_current->Cancel.store(true);
    m_current.reset();
    m_pending.reset();
}

void ParSearch::Launch()
{
    const Deal deal = *m_pending;
    m_pending.reset();
    auto job = std::make_shared<ParJob>(this);
    m_current = job;
    const std::function<void()> notify = [this, job] { Notify(job); };
    const std::function<void()> ended = [this, job] { Ended(job); };
    try {
        m_thread = std::thread(RunJob, job, m_search, deal.Level, deal.Cubes, notify, ended);
        m_running = job;
    } catch (const std::system_error &) {
        // No thread to be had: the par stays unknown.
        const std::lock_guard lock(job->Mutex);
        job->Known = {};
    }
}

void ParSearch::OfferSolution(int moves)
{
    if (!m_current)
        return;
    const std::shared_ptr<ParJob> job = m_current;
    job->Update(
        [moves](ParKnowledge &known) {
            if (known.Now == ParKnowledge::Stage::Searching || known.Now == ParKnowledge::Stage::Stopped)
                NarrowUpper(known, moves);
        },
        [this, job] { Notify(job); });
}

void ParSearch::Notify(const std::shared_ptr<ParJob> &job)
{
    if (job == m_current)
        Q_EMIT Changed();
}

void ParSearch::Ended(const std::shared_ptr<ParJob> &job)
{
    if (job != m_running)
        return;
    m_thread.join();
    m_running.reset();
    if (m_pending)
        Launch();
    else if (job == m_current)
        Q_EMIT Changed();
}

ParKnowledge ParSearch::Known() const
{
    if (m_current) {
        const std::lock_guard lock(m_current->Mutex);
        return m_current->Known;
    }
    if (m_pending)
        return {ParKnowledge::Stage::Searching, 0, std::nullopt};
    return {};
}

std::optional<int> ParSearch::ProvenLength() const
{
    const ParKnowledge known = Known();
    if (known.Now != ParKnowledge::Stage::Proven)
        return std::nullopt;
    return known.Lower;
}

} // namespace talvo
