// The deal's par: the length of its shortest solution, worked out on one
// background thread at the lowest priority while the player plays, within
// a time and memory cap. The par is the deal's, from the board as it was
// dealt or loaded, whatever moves the player makes.
#pragma once

#include "game/Board.h"
#include "solver/ShortestSearch.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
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

class ParSearch final : public QObject {
    Q_OBJECT

public:
    using SearchFunction = std::function<solver::ShortestOutcome(int level, const Board &board,
                                                                 const solver::ShortestHooks &hooks)>;

    // The search is the solver's unless a test gives another.
    explicit ParSearch(QObject *parent = nullptr, SearchFunction search = {});
    // Cancels a search under way and waits for its thread.
    ~ParSearch() override;

    // Works out the par of this board as dealt or loaded; a search under
    // way is cancelled first.
    void Start(int level, const Board &board);
    // Stops a search under way at once and waits for its thread, and
    // forgets what was known of the last deal.
    void Cancel();
    // A solution of the deal this long is known (moves on the board and a
    // hint's plan from there): an upper bound. Ignored when idle.
    void OfferSolution(int moves);

    ParKnowledge Known() const;
    // The proven shortest length, once the search has proven it.
    std::optional<int> ProvenLength() const;
    // The thread exists: a search is under way or its end is on its way.
    bool Running() const { return m_thread.joinable(); }

Q_SIGNALS:
    // On the user-interface thread, after Known() has changed.
    void Changed();

private:
    void Run(std::uint64_t search, int level, const Board &board);
    void Update(std::uint64_t search, const std::function<void(ParKnowledge &)> &change);
    void Conclude(std::uint64_t search, std::optional<solver::ShortestOutcome> outcome);
    void Finish(std::uint64_t search);

    SearchFunction m_search;
    std::thread m_thread;
    std::atomic<bool> m_cancel{false};
    mutable std::mutex m_mutex;
    // Guarded by m_mutex: numbers the searches, so a stale report is dropped.
    std::uint64_t m_current = 0;
    ParKnowledge m_known;
};

} // namespace talvo
