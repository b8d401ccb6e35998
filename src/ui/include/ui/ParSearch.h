// The deal's par: the length of its shortest solution, worked out on one
// background thread at the lowest priority while the player plays, within
// a time and memory cap. The par is the deal's, from the board as it was
// dealt or loaded, whatever moves the player makes.
#pragma once

#include "game/Board.h"
#include "prover/ShortestSearch.h"
#include "ui/ParKnowledge.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace talvo {

struct ParJob;

class ParSearch final : public QObject {
    Q_OBJECT

public:
    using SearchFunction = std::function<solver::ShortestOutcome(
        int level, const Board &board, solver::ShortestBounds &bounds, const std::atomic<bool> *cancel)>;

    // The search is the solver's, on a thread that runs only when a
    // processor is idle, unless a test gives another.
    explicit ParSearch(QObject *parent = nullptr, SearchFunction search = {});
    // Cancels a search under way and waits a moment for its thread; one
    // that the system gives no processor time by then is left to end by
    // itself, cancelled, with the process, and tells nothing more.
    ~ParSearch() override;

    // Works out the par of this board as dealt or loaded. A search under way
    // is cancelled first, without waiting: the new one starts on the same
    // single thread once the old one has returned.
    void Start(int level, const Board &board);
    // Stops the search under way and forgets what was known of the deal,
    // at once; its thread is joined when its end arrives.
    void Cancel();
    // A solution of the deal this long is known (moves on the board and a
    // hint's plan from there): an upper bound. Ignored when no search runs.
    void OfferSolution(int moves);

    ParKnowledge Known() const;
    // The proven shortest length, once the search has proven it.
    std::optional<int> ProvenLength() const;
    // A thread exists, or a search waits for the last one to end.
    bool Running() const;

Q_SIGNALS:
    // On the user-interface thread, after Known() has changed.
    void Changed();

private:
    struct Deal {
        int Level = 0;
        Board Cubes{};
    };

    void Launch();
    void Drop();
    void JoinReturned();
    void Watch();
    void Tell();
    void Ended(const std::shared_ptr<ParJob> &job);

    SearchFunction m_search;
    // The search of the deal on the board; none once cancelled.
    std::shared_ptr<ParJob> m_current;
    // The search whose thread has not been joined, current or cancelled.
    std::shared_ptr<ParJob> m_running;
    std::optional<Deal> m_pending; // waits for m_running's thread to end
    // While the current search runs, looks at its bounds now and then:
    // the solver keeps them where any thread may read them but calls no one.
    QTimer m_watch;
    ParKnowledge m_told; // what Changed last told
};

} // namespace talvo
