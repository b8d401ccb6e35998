// Each thread expands only nodes at the team's current f-value, the bound.
// When no thread has a node left at the bound and no child is on its way,
// every node below it has been expanded, so the bound rises to the lowest
// value any shard holds. Children travel in batches under one mutex, which
// each thread takes once every few dozen expansions; an idle thread sleeps
// on its own condition variable until mail or a new bound wakes it.
#include "ParallelSearch.h"

#include "ChargedEstimate.h"
#include "OptimalSearch.h"
#include "TakeTurns.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace talvo::solver {

namespace {

using Clock = std::chrono::steady_clock;

// Children wait in a thread's outboxes for at most this many of its
// expansions, so a line of deepest nodes crossing shards is not held up.
constexpr int DeliveryInterval = 32;

// What one thread's search holds before it stores its first children.
std::size_t ReserveOfOne(int runLength, int colourCount, const PackedState &start)
{
    ChargedEstimate estimate(runLength);
    const OptimalSearch search(estimate, colourCount, start);
    return estimate.ReserveBytes(colourCount) + search.BytesUsed();
}

int ThreadsWithin(const ProveOptions &options, std::size_t reserve)
{
    const std::size_t fit = options.MemoryLimitBytes / 2 / std::max<std::size_t>(reserve, 1);
    return static_cast<int>(std::clamp<std::size_t>(fit, 1, static_cast<std::size_t>(options.Threads)));
}

class Team {
public:
    Team(int runLength, int colourCount, const PackedState &start, const ProveOptions &options);
    SolveResult Run();

private:
    struct Worker {
        Worker(int runLength, int colourCount, const PackedState &start, Shard shard)
            : Index(shard.Index)
            , Estimate(runLength)
            , Nodes(Estimate, colourCount, start, shard)
        {
        }
        int Index;
        ChargedEstimate Estimate;
        OptimalSearch Nodes;
        std::atomic<std::size_t> Bytes{0};
        std::atomic<bool> HasMail{false};
        // Guarded by the team's mutex.
        std::vector<Arrival> Inbox;
        std::condition_variable Wake;
        bool Waiting = false;
        int Lowest = Search::NoRank; // the shard's lowest rank when it last went idle
        bool CutOff = false;
    };

    void Work(Worker &self);
    void WorkOrFail(Worker &self) noexcept;
    void Fail(std::exception_ptr failure);
    void Deliver(Worker &from);
    void TakeMail(Worker &self, std::vector<Arrival> &mail);
    bool WaitForWork(Worker &self);
    void RaiseBound();
    bool LimitReached();
    void Stop(SolveStatus status, int solvedBy = -1);

    const ProveOptions &m_options;
    Clock::time_point m_began;
    std::vector<std::unique_ptr<Worker>> m_workers;
    std::atomic<bool> m_stop{false};

    std::mutex m_mutex;
    int m_bound = 0; // written under the mutex while every thread waits
    std::uint64_t m_round = 0;
    int m_idle = 0;
    std::size_t m_inFlight = 0; // children delivered and not yet stored
    SolveStatus m_status = SolveStatus::NoSolution;
    int m_solvedBy = -1;
    std::exception_ptr m_failure; // the first a thread met, guarded by the mutex
};

Team::Team(int runLength, int colourCount, const PackedState &start, const ProveOptions &options)
    : m_options(options)
    , m_began(Clock::now())
{
    // Each thread keeps its own estimate tables, which do not grow with the
    // states, so the memory limit must hold them all before any starts: no
    // more threads than fit in half the limit, the rest left for states.
    // One thread always runs, and stops at once when even its tables exceed
    // the limit.
    const int threads = ThreadsWithin(options, ReserveOfOne(runLength, colourCount, start));
    for (int i = 0; i < threads; ++i)
        m_workers.push_back(std::make_unique<Worker>(runLength, colourCount, start, Shard{i, threads}));
    for (const auto &worker : m_workers)
        if (const int rank = worker->Nodes.LowestRank(); rank != Search::NoRank)
            m_bound = rank;
    RaiseLowerBound(options, m_bound);
}

SolveResult Team::Run()
{
    // Reserved first, so that only making a thread can throw here; should
    // one not be made, the others cannot meet at a bound without its shard,
    // so they are stopped and the failure goes to the caller, as it would
    // from a search on one thread.
    std::vector<std::thread> threads;
    threads.reserve(m_workers.size());
    try {
        for (const auto &worker : m_workers)
            threads.emplace_back([this, &worker] { WorkOrFail(*worker); });
    } catch (...) {
        Fail(std::current_exception());
    }
    for (std::thread &thread : threads)
        thread.join();
    if (m_failure && m_status != SolveStatus::Solved)
        std::rethrow_exception(m_failure);

    SolveResult result;
    result.Status = m_status;
    if (m_status == SolveStatus::Solved) {
        std::vector<const Search *> shards;
        for (const auto &worker : m_workers)
            shards.push_back(&worker->Nodes);
        result.Moves = m_workers[static_cast<std::size_t>(m_solvedBy)]->Nodes.Moves(shards);
    }
    for (const auto &worker : m_workers) {
        result.Expanded += worker->Nodes.Expanded();
        result.Stored += worker->Nodes.Stored();
    }
    result.Seconds = std::chrono::duration<double>(Clock::now() - m_began).count();
    return result;
}

void Team::Work(Worker &self)
{
    std::vector<Arrival> mail;
    for (std::uint64_t step = 1; !m_stop.load(std::memory_order_relaxed); ++step) {
        if (self.HasMail.load(std::memory_order_acquire))
            TakeMail(self, mail);
        if (step % CheckInterval == 0) {
            self.Bytes.store(self.Nodes.BytesUsed() + self.Estimate.BytesUsed(), std::memory_order_relaxed);
            if (LimitReached())
                return;
        }
        const int rank = self.Nodes.LowestRank();
        if (rank == Search::NoRank || rank > m_bound) {
            Deliver(self);
            if (!WaitForWork(self))
                return;
            continue;
        }
        if (self.Nodes.Expand() == Search::Step::Solved) {
            Stop(SolveStatus::Solved, self.Index);
            return;
        }
        if (step % DeliveryInterval == 0)
            Deliver(self);
    }
}

// A thread's body: what its search throws (memory running out, say) stops
// the team and is thrown again to the caller once every thread is joined.
void Team::WorkOrFail(Worker &self) noexcept
{
    try {
        Work(self);
    } catch (...) {
        Fail(std::current_exception());
    }
}

void Team::Fail(std::exception_ptr failure)
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_failure)
            m_failure = std::move(failure);
    }
    Stop(SolveStatus::NoSolution);
}

void Team::TakeMail(Worker &self, std::vector<Arrival> &mail)
{
    {
        const std::lock_guard lock(m_mutex);
        mail.swap(self.Inbox);
        self.HasMail.store(false, std::memory_order_relaxed);
    }
    for (const Arrival &arrival : mail)
        self.Nodes.Receive(arrival);
    const std::lock_guard lock(m_mutex);
    m_inFlight -= mail.size();
    mail.clear();
}

void Team::Deliver(Worker &from)
{
    const std::lock_guard lock(m_mutex);
    for (std::size_t d = 0; d < m_workers.size(); ++d) {
        std::vector<Arrival> &outbox = from.Nodes.Outbox(static_cast<int>(d));
        if (outbox.empty())
            continue;
        Worker &to = *m_workers[d];
        to.Inbox.insert(to.Inbox.end(), outbox.begin(), outbox.end());
        m_inFlight += outbox.size();
        outbox.clear();
        to.HasMail.store(true, std::memory_order_release);
        if (to.Waiting)
            to.Wake.notify_one();
    }
}

// False when the search is over.
bool Team::WaitForWork(Worker &self)
{
    std::unique_lock lock(m_mutex);
    if (m_stop.load(std::memory_order_relaxed))
        return false;
    if (!self.Inbox.empty())
        return true;
    self.Lowest = self.Nodes.LowestRank();
    self.CutOff = self.Nodes.CutOff();
    if (++m_idle == static_cast<int>(m_workers.size()) && m_inFlight == 0) {
        RaiseBound();
        return !m_stop.load(std::memory_order_relaxed);
    }
    const std::uint64_t round = m_round;
    self.Waiting = true;
    self.Wake.wait(lock, [&] {
        return m_stop.load(std::memory_order_relaxed) || m_round != round || !self.Inbox.empty();
    });
    self.Waiting = false;
    if (m_round == round)
        --m_idle;
    return !m_stop.load(std::memory_order_relaxed);
}

// Called with the mutex held, every thread idle and nothing in flight.
void Team::RaiseBound()
{
    int lowest = Search::NoRank;
    bool cutOff = false;
    for (const auto &worker : m_workers) {
        if (worker->Lowest != Search::NoRank && (lowest == Search::NoRank || worker->Lowest < lowest))
            lowest = worker->Lowest;
        cutOff = cutOff || worker->CutOff;
    }
    if (lowest == Search::NoRank) {
        // Only a cut-off search leaves room for a solution it could not store.
        m_status = cutOff ? SolveStatus::DepthLimit : SolveStatus::NoSolution;
        m_stop.store(true, std::memory_order_relaxed);
    } else {
        m_bound = lowest;
        RaiseLowerBound(m_options, m_bound);
        m_idle = 0;
        ++m_round;
    }
    for (const auto &worker : m_workers)
        worker->Wake.notify_one();
}

bool Team::LimitReached()
{
    std::size_t bytes = 0;
    for (const auto &worker : m_workers)
        bytes += worker->Bytes.load(std::memory_order_relaxed);
    const double seconds = std::chrono::duration<double>(Clock::now() - m_began).count();
    if (const std::optional<SolveStatus> limit = ReachedLimit(m_options, bytes, seconds))
        Stop(*limit);
    return m_stop.load(std::memory_order_relaxed);
}

// The first reason to stop wins.
void Team::Stop(SolveStatus status, int solvedBy)
{
    const std::lock_guard lock(m_mutex);
    if (m_stop.load(std::memory_order_relaxed))
        return;
    m_status = status;
    m_solvedBy = solvedBy;
    m_stop.store(true, std::memory_order_relaxed);
    for (const auto &worker : m_workers)
        worker->Wake.notify_one();
}

} // namespace

SolveResult ProveInParallel(int runLength, int colourCount, const PackedState &start, const ProveOptions &options)
{
    return Team(runLength, colourCount, start, options).Run();
}

} // namespace talvo::solver
