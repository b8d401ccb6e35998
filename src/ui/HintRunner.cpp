// The hint's worker thread: started per search, and joined on the
// user-interface thread when its answer arrives, at the next start once it
// has returned, or when the runner goes; a cancel never waits for it.
#include "ui/HintRunner.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace talvo {

HintRunner::HintRunner(QObject *parent, SearchFunction search)
    : QObject(parent)
    , m_search(search ? std::move(search)
                      : [](int level, const Board &board, std::atomic<bool> *cancel) {
                            return solver::FindHintPlan(level, board, cancel);
                        })
{
}

HintRunner::~HintRunner()
{
    for (const std::unique_ptr<Job> &job : m_jobs) {
        job->Cancel.store(true);
        job->Thread.join();
    }
}

void HintRunner::Start(int level, const Board &board)
{
    Cancel();
    JoinReturned();
    auto job = std::make_unique<Job>();
    job->Number = ++m_numbered;
    try {
        job->Thread = std::thread([this, &job = *job, level, board] { Search(job, level, board); });
    } catch (...) {
        // No thread to be had: the player hears that there is no hint.
        Q_EMIT Answered(HintAnswer{level, board, {}});
        return;
    }
    m_current = job->Number;
    m_jobs.push_back(std::move(job));
}

bool HintRunner::Running() const
{
    if (m_current != 0)
        return true;
    for (const std::unique_ptr<Job> &job : m_jobs)
        if (!job->Returned.load())
            return true;
    return false;
}

// The thread's body. A search that throws (out of memory, say) counts as
// one that found no plan; should even the answer fail to be sent, no hint
// comes, and the thread is joined at the next start.
void HintRunner::Search(Job &job, int level, const Board &board)
{
    solver::HintSearchResult result;
    try {
        result = m_search(level, board, &job.Cancel);
    } catch (...) {
        result = {};
    }
    job.Returned.store(true);
    try {
        // The queued call dies with this object, and the object waits for
        // this thread before it goes.
        QMetaObject::invokeMethod(
            this,
            [this, number = job.Number, answer = HintAnswer{level, board, std::move(result)}] {
                HandOver(number, answer);
            },
            Qt::QueuedConnection);
    } catch (...) {
    }
}

void HintRunner::Cancel()
{
    m_current = 0;
    for (const std::unique_ptr<Job> &job : m_jobs)
        job->Cancel.store(true);
}

// The thread has sent its answer, its last act: joining it takes no time.
void HintRunner::HandOver(std::uint64_t number, const HintAnswer &answer)
{
    const auto job = std::find_if(m_jobs.begin(), m_jobs.end(),
                                  [number](const std::unique_ptr<Job> &each) { return each->Number == number; });
    if (job == m_jobs.end())
        return;
    (*job)->Thread.join();
    m_jobs.erase(job);
    if (number != m_current)
        return;
    m_current = 0;
    Q_EMIT Answered(answer);
}

// Threads whose search has returned but whose answer never arrived.
void HintRunner::JoinReturned()
{
    for (auto job = m_jobs.begin(); job != m_jobs.end();) {
        if (!(*job)->Returned.load()) {
            ++job;
            continue;
        }
        (*job)->Thread.join();
        job = m_jobs.erase(job);
    }
}

} // namespace talvo
