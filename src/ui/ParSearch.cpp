// The par's worker thread. Its state lives in a job that the thread and the
// object share, so that the thread never waits for the object: the bounds,
// which the search raises and lowers where any thread may read them and a
// solution offered by the window narrows too (once they meet, nothing is
// left to prove and the search is stopped), and the object to tell of the
// end, which the object takes back when it goes. A thread at the lowest
// priority gets little processor time while others keep every core busy,
// so a cancelled one can take a while to notice its flag: the window never
// waits for it, and the next search waits for it to end instead, so that
// there is only ever one.
#include "ui/ParSearch.h"

#include "platform/ThreadPriority.h"

#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace talvo {

namespace {

// How long the object's end waits for a cancelled search to notice.
constexpr std::chrono::milliseconds EndGrace{20};
// How often the bounds of a search under way are looked at.
constexpr std::chrono::milliseconds WatchInterval{100};

} // namespace

struct ParJob {
    explicit ParJob(ParSearch *owner)
        : Owner(owner)
    {
    }

    solver::ShortestBounds Bounds;
    std::atomic<bool> Cancel{false};
    std::thread Thread;
    // Written by the thread before Returned; none when the search threw.
    std::optional<solver::ShortestOutcome> Outcome;
    std::atomic<bool> Returned{false};
    std::mutex Mutex;
    std::condition_variable ReturnedChanged;
    ParSearch *Owner; // guarded by Mutex; null once the object has let go
};

namespace {

// The thread's body; it touches nothing but the job. Nothing thrown leaves
// it: a search that fails leaves the par unknown, as for a board the
// solver does not take. Its end is posted under the job's mutex, so never
// after the owner has let go; a call still queued goes with the owner.
void RunJob(const std::shared_ptr<ParJob> &job, const ParSearch::SearchFunction &search, int level,
            const Board &board, const std::function<void()> &ended)
{
    try {
        job->Outcome = search(level, board, job->Bounds, &job->Cancel);
    } catch (...) {
        job->Outcome.reset();
    }
    const std::lock_guard lock(job->Mutex);
    job->Returned.store(true);
    job->ReturnedChanged.notify_all();
    if (!job->Owner)
        return;
    try {
        QMetaObject::invokeMethod(job->Owner, ended, Qt::QueuedConnection);
    } catch (...) {
        // The end could not be handed over; the object's end joins.
    }
}

} // namespace

ParSearch::ParSearch(QObject *parent, SearchFunction search)
    : QObject(parent)
    , m_search(search ? std::move(search)
                      : [](int level, const Board &board, solver::ShortestBounds &bounds,
                           const std::atomic<bool> *cancel) {
                            RunOnlyWhenIdle();
                            return solver::FindShortest(level, board, bounds, cancel);
                        })
{
    m_watch.setInterval(WatchInterval);
    connect(&m_watch, &QTimer::timeout, this, &ParSearch::Watch);
}

ParSearch::~ParSearch()
{
    Drop();
    if (!m_running)
        return;
    bool returned = false;
    {
        std::unique_lock lock(m_running->Mutex);
        returned = m_running->ReturnedChanged.wait_for(lock, EndGrace, [this] { return m_running->Returned.load(); });
        m_running->Owner = nullptr;
    }
    if (returned)
        m_running->Thread.join();
    else
        m_running->Thread.detach(); // cancelled; it ends at its next look at the flag
}

void ParSearch::Start(int level, const Board &board)
{
    Drop();
    JoinReturned();
    m_pending = Deal{level, board};
    if (!m_running)
        Launch();
    Tell();
}

// A thread whose end never arrived (it could not be posted) but that has
// returned: joining it takes no time.
void ParSearch::JoinReturned()
{
    if (!m_running || !m_running->Returned.load())
        return;
    m_running->Thread.join();
    m_running.reset();
}

void ParSearch::Cancel()
{
    Drop();
    Tell();
}

void ParSearch::Drop()
{
    if (m_current)
        m_current->Cancel.store(true);
    m_current.reset();
    m_pending.reset();
    m_watch.stop();
}

void ParSearch::Launch()
{
    const Deal deal = *std::exchange(m_pending, std::nullopt);
    auto job = std::make_shared<ParJob>(this);
    const std::function<void()> ended = [this, job] { Ended(job); };
    try {
        job->Thread = std::thread(RunJob, job, m_search, deal.Level, deal.Cubes, ended);
    } catch (...) {
        // No thread to be had (or no memory for it): the par stays unknown.
        return;
    }
    m_current = job;
    m_running = job;
    m_watch.start();
}

void ParSearch::OfferSolution(int moves)
{
    if (!m_current)
        return;
    m_current->Bounds.Offer(moves);
    Watch();
}

// Bounds that have met end the search: nothing is left to prove.
void ParSearch::Watch()
{
    if (m_current && m_current->Bounds.Met())
        m_current->Cancel.store(true);
    Tell();
}

void ParSearch::Tell()
{
    const ParKnowledge now = Known();
    if (now == m_told)
        return;
    m_told = now;
    Q_EMIT Changed();
}

// The thread has posted its end, its last act: joining it takes no time.
void ParSearch::Ended(const std::shared_ptr<ParJob> &job)
{
    if (job != m_running)
        return;
    m_running->Thread.join();
    m_running.reset();
    if (m_pending)
        Launch();
    else if (job == m_current)
        m_watch.stop();
    Tell();
}

ParKnowledge ParSearch::Known() const
{
    using Stage = ParKnowledge::Stage;
    if (!m_current)
        return m_pending ? ParKnowledge{Stage::Searching, 0, std::nullopt} : ParKnowledge{};
    const bool returned = m_current->Returned.load();
    if (returned && (!m_current->Outcome || *m_current->Outcome == solver::ShortestOutcome::NotTaken))
        return {};
    const int lower = m_current->Bounds.Lower();
    const std::optional<int> upper = m_current->Bounds.Upper();
    if (upper && lower >= *upper)
        return {Stage::Proven, *upper, upper};
    return {returned ? Stage::Stopped : Stage::Searching, lower, upper};
}

std::optional<int> ParSearch::ProvenLength() const
{
    const ParKnowledge known = Known();
    if (known.Now != ParKnowledge::Stage::Proven)
        return std::nullopt;
    return known.Lower;
}

bool ParSearch::Running() const
{
    return m_running || m_pending;
}

} // namespace talvo
