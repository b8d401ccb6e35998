// The hint's worker thread: started per search, joined on the user-interface
// thread when its answer arrives or when it is cancelled.
#include "ui/HintRunner.h"

#include <QMetaObject>

#include <system_error>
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
    const std::uint64_t search = ++m_current;
    try {
        m_thread = std::thread([this, search, level, board] {
            HintAnswer answer{level, board, m_search(level, board, &m_cancel)};
            // The queued call dies with this object, and the object waits
            // for this thread before it goes.
            QMetaObject::invokeMethod(
                this, [this, search, answer = std::move(answer)] { HandOver(search, answer); },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error &) {
        // No thread to be had: the player hears that there is no hint.
        Q_EMIT Answered(HintAnswer{level, board, {}});
    }
}

void HintRunner::Cancel()
{
    ++m_current;
    if (!m_thread.joinable())
        return;
    m_cancel.store(true);
    m_thread.join();
}

void HintRunner::HandOver(std::uint64_t search, const HintAnswer &answer)
{
    if (search != m_current)
        return;
    m_thread.join();
    Q_EMIT Answered(answer);
}

} // namespace talvo
