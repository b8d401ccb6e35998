// The deal's par: the length of its shortest solution, worked out on one
// background thread at the lowest priority while the player plays, within
// a time and memory cap. The par is the deal's, from the board as it was
// dealt or loaded, whatever moves the player makes.
#pragma once

#include "game/Board.h"
#include "solver/ShortestSearch.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace talvo {

// What is known of the shortest solution of the deal on the board.
struct ParKnowledge {
    enum class Stage {
        NotKnown,  // no search: none started, a board the solver does not
                   // take, or a search that failed
        Searching, // under way: the bounds may still close in
        Stopped,   // the search reached its cap first: the bounds stay
        Proven,    // Lower is the shortest solution's length, as is Upper
    };
    Stage Now = Stage::NotKnown;
    int Lower = 0;            // a proven lower bound; 0 until one is known
    std::optional<int> Upper; // the shortest solution known
};

struct ParJob;

class ParSearch final : public QObject {
    Q_OBJECT

public:
    using SearchFunction = std::function<solver::ShortestOutcome(int level, const Board &board,
                                                                 const solver::ShortestHooks &hooks)>;

    // The search is the solver's, on a thread that runs only when a
    // processor is idle, unless a test gives another.
    explicit ParSearch(QObject *parent = nullptr, SearchFunction search = {});
    // Cancels a search under way and waits a moment for its thread; one
    // that the system gives no processor time by then is left to end by
    // itself, cancelled, and tells nothing more.
    ~ParSearch() override;

    // Works out the par of this board as dealt or loaded. A search under way
    // is cancelled first, without waiting: the new one starts on the same
    // single thread once the old one has ended.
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
    bool Running() const { return m_thread.joinable() || m_pending; }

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
    void Notify(const std::shared_ptr<ParJob> &job);
    void Ended(const std::shared_ptr<ParJob> &job);

    SearchFunction m_search;
    // The search of the deal on the board; none once cancelled.
    std::shared_ptr<ParJob> m_current;
    // The search m_thread runs, current or cancelled and ending.
    std::shared_ptr<ParJob> m_running;
    std::thread m_thread;
    std::optional<Deal> m_pending; // waits for m_thread to end
};

} // namespace talvo
