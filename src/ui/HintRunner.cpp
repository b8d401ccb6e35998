// The hint's worker thread: started per search, joined on the user-interface
// thread when its answer arrives or when it is cancelled.
#include "ui/HintRunner.h"

#include <QMetaObject>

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
    Cancel();
}

void HintRunner::Start(int level, const Board &board)
{
    Cancel();
    m_cancel.store(false);
    m_returned.store(false);
    m_waiting = true;
    const std::uint64_t search = ++m_current;
    try {
        m_thread = std::thread([this, search, level, board] { Search(search, level, board); });
    } catch (...) {
        // No thread to be had: the player hears that there is no hint.
        m_returned.store(true);
        m_waiting = false;
        Q_EMIT Answered(HintAnswer{level, board, {}});
    }
}

// The thread's body. A search that throws (out of memory, say) counts as
// one that found no plan; should even the answer fail to be sent, no hint
// comes, and the thread still ends as it should.
void HintRunner::Search(std::uint64_t search, int level, const Board &board)
{
    solver::HintSearchResult result;
    try {
        result = m_search(level, board, &m_cancel);
    } catch (...) {
        result = {};
    }
    m_returned.store(true);
    try {
        // The queued call dies with this object, and the object waits for
        // this thread before it goes.
        QMetaObject::invokeMethod(
            this,
            [this, search, answer = HintAnswer{level, board, std::move(result)}] { HandOver(search, answer); },
            Qt::QueuedConnection);
    } catch (...) {
    }
}

void HintRunner::Cancel()
{
    ++m_current;
    m_waiting = false;
    if (!m_thread.joinable())
        return;
    m_cancel.store(true);
    m_thread.join();
}

void HintRunner::HandOver(std::uint64_t search, const HintAnswer &answer)
{
    if (search != m_current)
        return;
    m_waiting = false;
    m_thread.join();
    Q_EMIT Answered(answer);
}

} // namespace talvo
