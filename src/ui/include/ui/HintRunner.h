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
    // Cancels a search under way and waits for its thread.
    ~HintRunner() override;

    // Starts searching for a plan from this board; a search under way is
    // cancelled first. Answered() follows, unless Cancel() comes first.
    void Start(int level, const Board &board);
    // Stops a search under way, waits for it to return and its thread to
    // end, and drops an answer that has not been handed over yet. Does
    // nothing when idle.
    void Cancel();
    // A search has not returned yet, or its answer is on its way.
    bool Running() const { return m_waiting || !m_returned.load(); }

Q_SIGNALS:
    // On the user-interface thread, with the thread already ended. Not sent
    // for a cancelled search.
    void Answered(const talvo::HintAnswer &answer);

private:
    void Search(std::uint64_t search, int level, const Board &board);
    void HandOver(std::uint64_t search, const HintAnswer &answer);

    SearchFunction m_search;
    std::thread m_thread;
    std::atomic<bool> m_cancel{false};
    // Set by the thread once the search has returned, whatever it returned.
    std::atomic<bool> m_returned{true};
    bool m_waiting = false; // an answer is due and has not been handed over
    std::uint64_t m_current = 0; // numbers the searches; a stale answer is dropped
};

} // namespace talvo
