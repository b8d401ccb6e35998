// Runs a hint's search on a thread of its own, one at a time, and hands
// the answer back on the user-interface thread. The thread lives only while
// the search runs, and nothing the search throws leaves it: a search that
// throws has found no plan.
#pragma once

#include "game/Board.h"
#include "solver/HintSearch.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <thread>

namespace talvo {

// What a search was asked and what it answered.
struct HintAnswer {
    int Level = 0;
    Board Start{};
    solver::HintSearchResult Search;
};

class HintRunner final : public QObject {
    Q_OBJECT

public:
    using SearchFunction =
        std::function<solver::HintSearchResult(int level, const Board &board, std::atomic<bool> *cancel)>;

    // The search is the solver's unless a test gives another.
    explicit HintRunner(QObject *parent = nullptr, SearchFunction search = {});
    // Cancels every search still under way and waits for their threads.
    ~HintRunner() override;

    // Starts searching for a plan from this board; a search under way is
    // cancelled first. Answered() follows, unless Cancel() comes first.
    void Start(int level, const Board &board);
    // Cancels a search under way and drops its answer, at once: the search
    // is not waited for here, so the user-interface thread does not stall
    // while it notices; its thread is joined when it has returned. Does
    // nothing when idle.
    void Cancel();
    // A search, the current one or a cancelled one, has not returned yet,
    // or an answer is on its way.
    bool Running() const;

Q_SIGNALS:
    // On the user-interface thread, with the thread already ended. Not sent
    // for a cancelled search.
    void Answered(const talvo::HintAnswer &answer);

private:
    // One search and its thread.
    struct Job {
        std::uint64_t Number = 0;
        std::atomic<bool> Cancel{false};
        // Set by the thread once the search has returned, whatever it
        // returned.
        std::atomic<bool> Returned{false};
        std::thread Thread;
    };

    void Search(Job &job, int level, const Board &board);
    void HandOver(std::uint64_t number, const HintAnswer &answer);
    void JoinReturned();

    SearchFunction m_search;
    // The current search last, if there is one; cancelled ones before it
    // until they have returned and are joined.
    std::list<std::unique_ptr<Job>> m_jobs;
    std::uint64_t m_current = 0; // the search whose answer is awaited; 0 for none
    std::uint64_t m_numbered = 0;
};

} // namespace talvo
